/*
 * Lists the cells of a row for a blast and deals a new card's gems.
 */
#include "rules/special/GemRoomRules.h"

#include <algorithm>
#include <numeric>

namespace bingo {

std::vector<int> GemRoomRules::rowCells(int cellId) {
    if (cellId < 0 || cellId >= CELLS) return {};
    std::vector<int> out;
    // Cell 7 is in row 2, so the list is 2, 7, 12, 17, 22.
    for (int column = 0; column < CELLS / ROWS; ++column)
        out.push_back(column * ROWS + cellId % ROWS);
    return out;
}

std::vector<int> GemRoomRules::dealGems(std::mt19937& random) {
    std::vector<int> cells(CELLS);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    std::vector<int> set(CELLS, GEM_NONE);
    std::uniform_int_distribution<int> colour(GEM_FIRST, GEM_LAST);
    // The shuffled ids are distinct, so exactly GEMS_PER_CARD cells get a gem; colours may repeat.
    for (int i = 0; i < GEMS_PER_CARD; ++i)
        set[static_cast<std::size_t>(cells[static_cast<std::size_t>(i)])] = colour(random);
    return set;
}

}  // namespace bingo
