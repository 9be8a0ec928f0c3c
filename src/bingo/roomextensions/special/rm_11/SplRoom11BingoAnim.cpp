/*
 * Registers the room's win animation and sets its speed: 9 when an environment exists and flags an
 * AIR build, otherwise 4, also with no environment at all.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11BingoAnim.h"

#include "core/GameEnvironment.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11BingoAnim, "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11BingoAnim")

namespace bingo {

SplRoom11BingoAnim::SplRoom11BingoAnim() {
    auto env = core::GameEnvironment::current();
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 9 : 4;
}

}  // namespace bingo
