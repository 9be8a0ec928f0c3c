#include "bingo/view/hud/HUDFbToggleBtn.h"

namespace bingo {

HUDFbToggleBtn::HUDFbToggleBtn(const platform::display::DisplayObjectPtr& button) {
    if (!button) return;
    addDisplay(button);
    button->setX(0);
    button->setY(0);
    listenToClick(button);
}

}  // namespace bingo
