/*
 * Builds the win animation through the base class and then sets its souvenir. The frame number
 * comes in the payload as "itemId", which the card view fills in; a missing number, 0 or a frame
 * beyond the clip's last hides the item instead.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15BingoAnim.h"

#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15BingoAnim, "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15BingoAnim")

namespace bingo {

void SplRoom15BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    if (!_scriptChild) return;
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : platform::Value();
    const int frame = payload.get("itemId").isNumber() ? payload.get("itemId").toInt() : 0;
    auto item = _scriptChild->getChildByName("item");
    if (!item) return;
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(item);
    if (frame > 0 && clip && frame <= clip->totalFrames()) {
        clip->gotoAndStop(frame);
        return;
    }
    item->setVisible(false);
}

}  // namespace bingo
