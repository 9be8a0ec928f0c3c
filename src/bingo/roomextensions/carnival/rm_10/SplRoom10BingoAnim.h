#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The duck-hunt room's win: the scripted overlay of the room's art.
class SplRoom10BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
