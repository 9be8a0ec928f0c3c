/*
 * Shows or hides the gift and glow of the win from one item id. The id comes from the payload when
 * the animation is built, and the card view calls update again after it has replayed a rejoined
 * card's marks.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22BingoAnim, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22BingoAnim")

namespace bingo {

void SplRoom22BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : platform::Value();
    // A missing payload or an id that is no number counts as 0.
    update(payload.get("itemId").isNumber() ? payload.get("itemId").toInt() : 0);
}

void SplRoom22BingoAnim::update(int itemId) {
    if (!_scriptChild) return;
    for (const char* name : {"gift", "glow"})
        if (auto child = _scriptChild->getChildByName(name)) child->setVisible(itemId > 0);
}

bool SplRoom22BingoAnim::giftShown() const {
    auto gift = _scriptChild ? _scriptChild->getChildByName("gift") : nullptr;
    return gift && gift->visible();
}

}  // namespace bingo
