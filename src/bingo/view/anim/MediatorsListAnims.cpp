/*
 * Extends the base list of view and mediator pairs with the two animation pairs, and registers the
 * class under its string name.
 */
#include "bingo/view/anim/MediatorsListAnims.h"

#include "bingo/view/anim/AnimBaseMediator.h"
#include "bingo/view/anim/AnimBaseView.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/view/anim/AnimCollectionCompleteMediator.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::MediatorsListAnims, "com.torvik.bingo.view.popups::MediatorsListAnims")

namespace bingo {

core::ViewMediatorPairs MediatorsListAnims::getList(core::ViewMediatorPairs list) {
    // The base pairs stay at the front, and a list passed in goes through the base before these
    // two are appended.
    list = BingoViewMediaorsList::getList(std::move(list));
    list.push_back({platform::mvc::ClassRef::of<AnimBaseView>(), platform::mvc::ClassRef::of<AnimBaseMediator>()});
    list.push_back({platform::mvc::ClassRef::of<AnimCollectionComplete>(),
                    platform::mvc::ClassRef::of<AnimCollectionCompleteMediator>()});
    return list;
}

}  // namespace bingo
