#pragma once

#include <vector>

#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

namespace bingo {

// The nut-cracking room's win: the scripted squirrel feast, with the kind of the card's first
// collected nut on "nut_1" ("nut_2" stays hidden). A card that collected none shows the first
// kind.
class SplRoom21BingoAnim : public BingoAnimWithScriptAnimator {
public:
    // Shows the first kind of the list.
    void update(const std::vector<int>& kinds);
    // The frame "nut_1" shows; 0 without the art.
    int kindShown() const;

protected:
    void createUI() override;

private:
    void show(int kind);
};

}  // namespace bingo
