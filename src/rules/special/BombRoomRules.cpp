/*
 * Lists the cells a bomb's blast reaches and deals a new card's hidden bombs, keeping no state of
 * its own.
 */
#include "rules/special/BombRoomRules.h"

#include <algorithm>
#include <numeric>

namespace bingo {

// Cell 7 is column 1, row 2, so a cross there gives 7, 6, 12, 8, 2.
std::vector<int> BombRoomRules::blastCells(int bombType, int cellId) {
    if (cellId < 0 || cellId >= CELLS) return {};
    const int column = cellId / ROWS, row = cellId % ROWS;
    std::vector<int> out;
    switch (bombType) {
        case ROW_BOMB:
            for (int c = 0; c < CELLS / ROWS; ++c)
                out.push_back(c * ROWS + row);
            break;
        case COLUMN_BOMB:
            for (int r = 0; r < ROWS; ++r)
                out.push_back(column * ROWS + r);
            break;
        case CROSS_BOMB:
            out.push_back(cellId);
            // Ids run on from one column to the next: without the row check cell 5, the top of
            // column 1, would reach 4, the bottom of column 0.
            if (row > 0) out.push_back(cellId - 1);
            if (column < CELLS / ROWS - 1) out.push_back(cellId + ROWS);
            if (row < ROWS - 1) out.push_back(cellId + 1);
            if (column > 0) out.push_back(cellId - ROWS);
            break;
        default:
            break;
    }
    return out;
}

std::vector<int> BombRoomRules::dealBombs(std::mt19937& random, const std::vector<int>& skip) {
    std::vector<int> cells;
    for (int id = 0; id < CELLS; ++id)
        if (std::find(skip.begin(), skip.end(), id) == skip.end()) cells.push_back(id);
    std::shuffle(cells.begin(), cells.end(), random);
    std::vector<int> set(CELLS, REGULAR);
    std::uniform_int_distribution<int> type(ROW_BOMB, CROSS_BOMB);
    // The size check covers a skip list that leaves fewer than five cells; the card then gets
    // fewer bombs.
    for (std::size_t i = 0; i < cells.size() && i < static_cast<std::size_t>(BOMBS_PER_CARD); ++i)
        set[static_cast<std::size_t>(cells[i])] = type(random);
    return set;
}

}  // namespace bingo
