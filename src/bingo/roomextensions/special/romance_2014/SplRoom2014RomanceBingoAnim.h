#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The romance room's win: the room's own win art under its own script (the room configuration
// names none), six script frames a display frame on the device and two elsewhere.
class SplRoom2014RomanceBingoAnim : public BingoAnimWithScriptAnimator {
public:
    SplRoom2014RomanceBingoAnim();

protected:
    void createUI() override;
};

}  // namespace bingo
