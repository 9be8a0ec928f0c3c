/*
 * Stores and shows the button it is given; null changes nothing.
 */
#include "bingo/view/hud/HUDReportIssueBtn.h"

namespace bingo {

void HUDReportIssueBtn::addBtn(const std::shared_ptr<platform::display::SimpleButton>& button) {
    if (!button) return;
    _btn = button;
    addChild(button);
}

}  // namespace bingo
