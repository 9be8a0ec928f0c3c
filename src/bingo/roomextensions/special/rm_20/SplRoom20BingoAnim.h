#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The photo room's win: the room's scripted flash of cameras over the card.
class SplRoom20BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
