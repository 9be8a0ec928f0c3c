#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The prince room's win: the room's win art played under its keyframes.
class SplRoom18BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
