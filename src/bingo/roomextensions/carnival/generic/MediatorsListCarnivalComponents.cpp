/*
 * Appends the carnival screen's view classes, each paired with the mediator class that serves it,
 * to the list it is given and hands the result on to the base list. The booster and the entry
 * panel have mediators of their own, while the remaining views share one.
 */
#include "bingo/roomextensions/carnival/generic/MediatorsListCarnivalComponents.h"

#include "bingo/roomextensions/carnival/generic/CompBooster.h"
#include "bingo/roomextensions/carnival/generic/CompBoosterMediator.h"
#include "bingo/roomextensions/carnival/generic/CompDaubsCounter.h"
#include "bingo/roomextensions/carnival/generic/CompHTP.h"
#include "bingo/roomextensions/carnival/generic/CompHomeCollBtn.h"
#include "bingo/roomextensions/carnival/generic/CompMediator.h"
#include "bingo/roomextensions/carnival/generic/CompRewards.h"
#include "bingo/roomextensions/carnival/generic/CompTopInfo.h"
#include "bingo/roomextensions/carnival/generic/EnterToCarnival.h"
#include "bingo/roomextensions/carnival/generic/EnterToCarnivalMediator.h"

namespace bingo {

// The list comes in by value, so the caller's copy is untouched; pairs already in it stay ahead of
// the ones added here. A new component needs its pair added before the base call.
core::ViewMediatorPairs MediatorsListCarnivalComponents::getList(core::ViewMediatorPairs list) {
    using platform::mvc::ClassRef;
    const auto comp = ClassRef::of<CompMediator>();
    for (auto view : {ClassRef::of<CompHomeCollBtn>(), ClassRef::of<CompHTP>(), ClassRef::of<CompTopInfo>()})
        list.push_back({view, comp});
    list.push_back({ClassRef::of<CompBooster>(), ClassRef::of<CompBoosterMediator>()});
    list.push_back({ClassRef::of<CompDaubsCounter>(), comp});
    list.push_back({ClassRef::of<CompRewards>(), comp});
    list.push_back({ClassRef::of<EnterToCarnival>(), ClassRef::of<EnterToCarnivalMediator>()});
    return core::ViewMediatorsList::getList(std::move(list));
}

}  // namespace bingo
