#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The merry-go-round room's win: the scripted overlay of the room's art.
class SplRoom12BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
