#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The miner room's win: the scripted win, six script frames a display frame on the device.
class SplRoom09BingoAnim : public BingoAnimWithScriptAnimator {
public:
    SplRoom09BingoAnim();
};

}  // namespace bingo
