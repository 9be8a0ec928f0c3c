#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The dice-match room's win: the scripted win on the room's own art, at the frame's usual speed.
class SplRoom06BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
