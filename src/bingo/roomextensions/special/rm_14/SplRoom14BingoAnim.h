#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The rocket room's win: the scripted fireworks, with the collection item the card carried at
// their heart (or, for a card without one, the bursts alone).
class SplRoom14BingoAnim : public BingoAnimWithScriptAnimator {
protected:
    void createUI() override;
};

}  // namespace bingo
