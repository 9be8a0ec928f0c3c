/*
 * Sets the picture of the scripted win animation to the frame numbered by the payload's itemId.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17BingoAnim.h"

#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17BingoAnim, "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17BingoAnim")

namespace bingo {

void SplRoom17BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    if (!_scriptChild) return;
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : platform::Value();
    const int frame = payload.get("itemId").isNumber() ? payload.get("itemId").toInt() : 0;
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(_scriptChild->getChildByName("mc"));
    // Frames count from 1; a missing itemId, 0 or a number past the last frame leaves the clip as
    // it is.
    if (clip && frame > 0 && frame <= clip->totalFrames()) clip->gotoAndStop(frame);
}

}  // namespace bingo
