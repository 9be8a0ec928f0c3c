#pragma once

#include "bingo/models/room/card/CellModel.h"

namespace bingo {

class SplRoom07CardModel;

// A cell of the bomb room: plain, or a bomb that blasts its row, its column or its cross. The
// detonator type is never dealt; a plain cell's view becomes one in play.
class SplRoom07CellModel : public CellModel {
public:
    static constexpr int CELL_REGULAR = 0;
    static constexpr int CELL_BOMB_HORIZONTAL = 1;
    static constexpr int CELL_BOMB_VERTICAL = 2;
    static constexpr int CELL_BOMB_CROSS = 3;
    static constexpr int CELL_DETONATOR = 4;

    int cellType() const { return _cellType; }

private:
    friend class SplRoom07CardModel;
    void setCellType(int type) { _cellType = type; }

    int _cellType = CELL_REGULAR;
};

}  // namespace bingo
