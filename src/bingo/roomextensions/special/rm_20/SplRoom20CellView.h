#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the photo room: its top layer takes taps but shows nothing, so boosters land on it
// unseen and a free-celled cell looks like any daubed one.
class SplRoom20CellView : public CellView {
public:
    SplRoom20CellView();
};

}  // namespace bingo
