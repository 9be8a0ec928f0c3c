#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the rocket room: silent when daubed (the rockets make the noise) and with a top
// layer that takes taps but shows nothing, so boosters land on it unseen; a rocket's flight
// daubs it with blast().
class SplRoom14CellView : public CellView {
public:
    SplRoom14CellView();

    // Daubs the cell as called unless it is, and takes its input away; withText also shows the
    // number's daubed look on a cell a booster marked without a daub.
    void blast(bool withText = false);

protected:
    void playDaubSound() override {}
};

}  // namespace bingo
