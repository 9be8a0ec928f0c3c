/*
 * Puts the right nut into the win animation. createUI takes the kind from the payload's "item_1",
 * which SplRoom21CardView fills in, and update can replace it later; both end in show, which does
 * nothing until the script's art exists.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21BingoAnim.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/NutRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21BingoAnim, "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21BingoAnim")

namespace bingo {

using namespace platform::display;

void SplRoom21BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : platform::Value();
    show(payload.get("item_1").isNumber() ? payload.get("item_1").toInt() : 0);
}

void SplRoom21BingoAnim::update(const std::vector<int>& kinds) {
    show(kinds.empty() ? 0 : kinds.front());
}

// A kind outside the range is pulled to its nearest end, so the 0 that stands for no collected nut
// becomes frame 1.
void SplRoom21BingoAnim::show(int kind) {
    if (!_scriptChild) return;
    if (auto nut = std::dynamic_pointer_cast<MovieClip>(_scriptChild->getChildByName("nut_1")))
        nut->gotoAndStop(std::clamp(kind, 1, NutRoomRules::KINDS));
    if (auto other = std::dynamic_pointer_cast<MovieClip>(_scriptChild->getChildByName("nut_2"))) {
        other->stop();
        other->setVisible(false);
    }
}

int SplRoom21BingoAnim::kindShown() const {
    auto nut = _scriptChild ? std::dynamic_pointer_cast<MovieClip>(_scriptChild->getChildByName("nut_1")) : nullptr;
    return nut ? nut->currentFrame() : 0;
}

}  // namespace bingo
