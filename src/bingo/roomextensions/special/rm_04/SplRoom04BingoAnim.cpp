/*
 * Puts the room's own script into the win's data, lets the base build the animation from it, then
 * sets the ball's colour frame.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04BingoAnim.h"

#include <algorithm>

#include "bingo/roomextensions/special/rm_04/SplRoom04AnimationScripts.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04BingoAnim, "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04BingoAnim")

namespace bingo {

void SplRoom04BingoAnim::createUI() {
    // The script has to be in place before the base createUI runs, as the script child is looked
    // up right after it.
    if (_vo) {
        _vo->script = SplRoom04AnimationScripts::bingoAnim();
        _vo->scriptTotalFrames = SplRoom04AnimationScripts::BINGO_ANIM_TOTAL_FRAMES;
    }
    BingoAnimWithScriptAnimator::createUI();
    if (!_scriptChild || !_vo || !_vo->payload) return;
    const int colour = _vo->payload->data().get("ballColor").toInt();
    // Frames start at 1, so a colour of 0 shows frame 1.
    if (auto ball = std::dynamic_pointer_cast<platform::display::MovieClip>(_scriptChild->getChildByName("ballMc")))
        ball->gotoAndStop(std::max(1, colour));
}

}  // namespace bingo
