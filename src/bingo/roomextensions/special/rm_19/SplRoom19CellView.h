#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the diver room: its top layer takes taps but shows nothing, so boosters land on it
// unseen; it knows whether its revealed item still waits for the diver's shot.
class SplRoom19CellView : public CellView {
public:
    SplRoom19CellView();

    bool isCoin = false;
    bool isPearl = false;
};

}  // namespace bingo
