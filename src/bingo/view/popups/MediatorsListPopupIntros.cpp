/*
 * Extends the core table with the welcome, how-to-play and tournament intro popups, all paired by
 * name. The base call comes first, and its result is assigned back because `list` was moved into
 * it.
 */
#include "bingo/view/popups/MediatorsListPopupIntros.h"

#include "bingo/view/popups/MediatorsByName.h"

namespace bingo {

core::ViewMediatorPairs MediatorsListPopupIntros::getList(core::ViewMediatorPairs list) {
    list = MediatorsListBingoCore::getList(std::move(list));
    MediatorsByName::append(
        list,
        {
            {"com.torvik.bingo.view.popups::PopupWelcome", "com.torvik.bingo.view.popups::PopupWelcomeMediator"},
            {"com.torvik.bingo.view.popups::PopupHowToPlay", "com.torvik.bingo.view.popups::PopupHowToPlayMediator"},
            {"com.torvik.bingo.view.popups::PopupTournIntroType1",
             "com.torvik.bingo.view.popups::PopupTournIntroType1Mediator"},
        });
    return list;
}

}  // namespace bingo
