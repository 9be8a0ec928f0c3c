#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The cracking-blocks room's win: its own 46-frame script over the room's win art, three script
// frames a display frame on every build, with the ball in the card's colour.
class SplRoom04BingoAnim : public BingoAnimWithScriptAnimator {
public:
    SplRoom04BingoAnim() { _animSpeed = 3; }

protected:
    void createUI() override;
};

}  // namespace bingo
