#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The plane room's win: the scripted postcard with the souvenir the card carried (its "item"
// clip on the frame of the card's collection level), or without one for a card that carried none.
class SplRoom15BingoAnim : public BingoAnimWithScriptAnimator {
protected:
    void createUI() override;
};

}  // namespace bingo
