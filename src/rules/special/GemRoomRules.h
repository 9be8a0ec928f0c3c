#pragma once

#include <random>
#include <vector>

namespace bingo {

// The gem room's rules on a 5 x 5 card (cell id = column x 5 + row), for the client that plays
// the blasts and for the servers that deal the gems and judge what a blast marked.
class GemRoomRules {
public:
    static constexpr int CELLS = 25;
    static constexpr int ROWS = 5;
    static constexpr int GEM_NONE = 0;
    static constexpr int GEM_FIRST = 1;
    static constexpr int GEM_LAST = 5;
    static constexpr int GEMS_PER_CARD = 4;

    static bool isGem(int type) { return type >= GEM_FIRST && type <= GEM_LAST; }
    // The cells of a cell's row, from column 0 to 4; empty for no cell of the card.
    static std::vector<int> rowCells(int cellId);
    // Hidden set 1 of a new card: GEMS_PER_CARD gems of random colours on random cells.
    static std::vector<int> dealGems(std::mt19937& random);
};

}  // namespace bingo
