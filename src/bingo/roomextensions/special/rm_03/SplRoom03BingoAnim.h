#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The gem room's win: the scripted win on the room's own art, at the frame's usual speed.
class SplRoom03BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
