#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The bomb room's win: the scripted win with the card's collection item in the art's "iconMc".
class SplRoom07BingoAnim : public BingoAnimWithScriptAnimator {
public:
    SplRoom07BingoAnim();

protected:
    void createUI() override;
};

}  // namespace bingo
