/*
 * Holds an early automatic bingo claim until the mediator is ready; repeated early requests leave
 * just one claim waiting.
 */
#include "bingo/roomextensions/special/generic/SplRoomCardView.h"

namespace bingo {

void SplRoomCardView::mediatorReady() {
    _mediatorReady = true;
    if (!_claimWaiting) return;
    _claimWaiting = false;
    callAutoBingo();
}

void SplRoomCardView::callAutoBingo() {
    if (!_mediatorReady) {
        _claimWaiting = true;
        return;
    }
    CardView::callAutoBingo();
}

}  // namespace bingo
