#include "bingo/view/hud/HUDFbToggleBtn.h"

namespace bingo {

HUDFbToggleBtn::HUDFbToggleBtn(const platform::display::DisplayObjectPtr& button) {
    if (!button) return;
    // The core art's buttons have their origin at the corner, so they keep the centring the other
    // icons get instead of sitting at the container's origin.
    addDisplay(button);
    listenToClick(button);
}

}  // namespace bingo
