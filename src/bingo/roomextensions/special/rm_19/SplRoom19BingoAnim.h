#pragma once

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The diver room's win: the scripted treasure chest, with a pearl in its shell when the card
// brought at least one.
class SplRoom19BingoAnim : public BingoAnimWithScriptAnimator {
public:
    // Shows the shell's pearl exactly when count is above 0.
    void update(int count);
    bool pearlShown() const;

protected:
    void createUI() override;
};

}  // namespace bingo
