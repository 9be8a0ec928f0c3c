#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// The cell of the special rooms that draw their marks themselves: its top layer (free-cell icon,
// placing and collect animations) is invisible but still takes taps, so a free-celled cell looks
// like any daubed one.
class SplRoomPlainCellView : public CellView {
public:
    SplRoomPlainCellView() { _topLayer->setAlpha(0); }
};

}  // namespace bingo
