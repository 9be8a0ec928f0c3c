#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The gems-and-baskets room's win: the room's scripted overlay of pumpkins and sparkling gems.
class SplRoom16BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
