#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The ice-cream room's win: the shared scripted win over the room's sundae art.
class SplRoom13BingoAnim : public BingoAnimWithScriptAnimator {};

}  // namespace bingo
