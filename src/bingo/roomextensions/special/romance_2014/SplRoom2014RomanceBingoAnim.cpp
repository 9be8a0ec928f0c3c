/*
 * Plays the room's win from the shared romance script, at a speed picked once at construction.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceBingoAnim.h"

#include "bingo/roomextensions/special/romance_2014/AnimScripts.h"
#include "core/GameEnvironment.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceBingoAnim,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceBingoAnim")

namespace bingo {

using romance2014::AnimScripts;

SplRoom2014RomanceBingoAnim::SplRoom2014RomanceBingoAnim() {
    auto env = core::GameEnvironment::current();
    // With no environment the slower speed holds. The 55 script frames last about 10 display
    // frames at 6 and 28 at 2.
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 6 : 2;
}

void SplRoom2014RomanceBingoAnim::createUI() {
    // The script has to be in the data before the base builds its interface from it.
    if (_vo) {
        _vo->script = AnimScripts::bingoAnim();
        _vo->scriptTotalFrames = AnimScripts::TOT_FRM_BINGO_ANIM;
    }
    BingoAnimWithScriptAnimator::createUI();
}

}  // namespace bingo
