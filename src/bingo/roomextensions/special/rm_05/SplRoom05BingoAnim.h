#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The slot-reels room's win: the shared scripted win over the room's jackpot art.
class SplRoom05BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
