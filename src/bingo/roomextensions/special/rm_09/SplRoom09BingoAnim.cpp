/*
 * Sets the script speed once, at construction: 6 when the environment flags an AIR build, 2
 * otherwise or without a current environment.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09BingoAnim.h"

#include "core/GameEnvironment.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09BingoAnim, "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09BingoAnim")

namespace bingo {

SplRoom09BingoAnim::SplRoom09BingoAnim() {
    auto env = core::GameEnvironment::current();
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 6 : 2;
}

}  // namespace bingo
