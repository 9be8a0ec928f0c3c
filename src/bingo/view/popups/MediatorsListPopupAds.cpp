/*
 * Extends the inherited view-mediator table with two advert popups, naming both sides of each pair
 * as strings; the base list is built first, then handed to the append.
 */
#include "bingo/view/popups/MediatorsListPopupAds.h"

#include "bingo/view/popups/MediatorsByName.h"

namespace bingo {

core::ViewMediatorPairs MediatorsListPopupAds::getList(core::ViewMediatorPairs list) {
    list = BingoViewMediaorsList::getList(std::move(list));
    MediatorsByName::append(
        list, {
                  {"com.torvik.bingo.view.popups::PopupAdType1", "com.torvik.bingo.view.popups::PopupAdMediator"},
                  {"com.torvik.bingo.view.popups::PopupAdType2", "com.torvik.bingo.view.popups::PopupAdType2Mediator"},
              });
    return list;
}

}  // namespace bingo
