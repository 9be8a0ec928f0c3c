#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The gift-walker room's win: the scripted win, nine script frames a display frame on the device.
class SplRoom11BingoAnim : public BingoAnimWithScriptAnimator {
public:
    SplRoom11BingoAnim();
};

}  // namespace bingo
