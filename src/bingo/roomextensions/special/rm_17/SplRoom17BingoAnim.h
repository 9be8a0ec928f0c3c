#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The gift-conveyor room's win: the scripted sleigh over the card, its picture ("mc") the tree
// of the player's collection level.
class SplRoom17BingoAnim : public BingoAnimWithScriptAnimator {
protected:
    void createUI() override;
};

}  // namespace bingo
