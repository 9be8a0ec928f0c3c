/*
 * Appends the popup-to-mediator pairs of the base, generic and consent popups to the list it is
 * given.
 */
#include "bingo/core/view/popups/MediatorsListBasePopups.h"

#include "bingo/core/view/popups/BingoBasePopup.h"
#include "bingo/core/view/popups/BingoBasePopupMediator.h"
#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/core/view/popups/PopupGDPRMediator.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/core/view/popups/PopupGenericMediator.h"

namespace bingo {

using platform::mvc::ClassRef;

// The list is taken by value and returned: pairs passed in stay in front, and the caller sees the
// additions only in the result.
core::ViewMediatorPairs MediatorsListBasePopups::getList(core::ViewMediatorPairs list) {
    list.push_back({ClassRef::of<BingoBasePopup>(), ClassRef::of<BingoBasePopupMediator>()});
    list.push_back({ClassRef::of<PopupGeneric>(), ClassRef::of<PopupGenericMediator>()});
    list.push_back({ClassRef::of<PopupGDPR>(), ClassRef::of<PopupGDPRMediator>()});
    return list;
}

}  // namespace bingo
