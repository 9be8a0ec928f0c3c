#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCellView.h"

namespace bingo {

// A cell of the gift-walker room: a white waiting overlay (snow), and at most one gift on top.
class SplRoom11CellView : public SplRoomPFCellView {
public:
    SplRoom11CellView() : SplRoomPFCellView(0xFFFFFF) {}

    void addCollItem(const platform::Value& giftClass, int frame);
    // The gift clip, left in the cell for the caller to take away.
    platform::display::DisplayObjectPtr removeCollItem() const { return _collItem; }
    const platform::display::DisplayObjectPtr& collItem() const { return _collItem; }

private:
    platform::display::DisplayObjectPtr _collItem;
};

}  // namespace bingo
