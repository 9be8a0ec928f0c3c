#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The dig-blocks room's win: the scripted win, six script frames a display frame on the device,
// showing the card's weight in pounds where other rooms would show the rank.
class SplRoom08BingoAnim : public BingoAnimWithScriptAnimator {
public:
    static constexpr double ANIM_SCALE = 0.836;

    SplRoom08BingoAnim();

protected:
    void createUI() override;
};

}  // namespace bingo
