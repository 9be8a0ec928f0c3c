#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The lights room's win: the scripted garland of lights, with the opened gift and its glow when
// the card won one.
class SplRoom22BingoAnim : public BingoAnimWithScriptAnimator {
public:
    // Shows the gift and its glow exactly when itemId is above 0.
    void update(int itemId);
    bool giftShown() const;

protected:
    void createUI() override;
};

}  // namespace bingo
