/*
 * Sets the script speed for the build it runs in and, once the base has made its display, scales
 * the win and writes its place, followed by "Lb", into the script's text.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08BingoAnim.h"

#include "bingo/vo/room/VOBingoAnimGood.h"
#include "core/GameEnvironment.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08BingoAnim, "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08BingoAnim")

namespace bingo {

using namespace platform::display;

SplRoom08BingoAnim::SplRoom08BingoAnim() {
    auto env = core::GameEnvironment::current();
    // With no environment at hand the speed is 2, as on other builds.
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 6 : 2;
}

void SplRoom08BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    setScaleX(ANIM_SCALE);
    setScaleY(ANIM_SCALE);
    auto good = std::dynamic_pointer_cast<VOBingoAnimGood>(_vo);
    if (!_scriptChild || !good) return;
    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(_scriptChild->getChildByName("txtMc"));
    // A win with place 7 reads "7Lb"; if the holder or the field is missing, nothing is written.
    if (auto txt = holder ? std::dynamic_pointer_cast<TextField>(holder->getChildByName("txt")) : nullptr)
        txt->setText(std::to_string(good->place) + "Lb");
}

}  // namespace bingo
