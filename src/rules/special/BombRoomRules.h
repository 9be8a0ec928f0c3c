#pragma once

#include <random>
#include <vector>

namespace bingo {

// The bomb room's rules on a 5 x 5 card (cell id = column x 5 + row), for the client that plays
// the blasts and for the servers that deal the bombs and judge what a blast marked.
class BombRoomRules {
public:
    static constexpr int CELLS = 25;
    static constexpr int ROWS = 5;
    static constexpr int REGULAR = 0;
    static constexpr int ROW_BOMB = 1;
    static constexpr int COLUMN_BOMB = 2;
    static constexpr int CROSS_BOMB = 3;
    // A detonator goes off on the third number drawn after its daub.
    static constexpr int DETONATOR_DRAWS = 3;
    static constexpr int BOMBS_PER_CARD = 5;

    // The cells a bomb's blast reaches, in blast order: a row from column 0 to 4, a column from
    // row 0 to 4, a cross itself, then above, right, below and left within the card.
    static std::vector<int> blastCells(int bombType, int cellId);
    // Hidden set 1 of a new card: BOMBS_PER_CARD bombs of random types on cells other than skip.
    static std::vector<int> dealBombs(std::mt19937& random, const std::vector<int>& skip = {});
    // Draws still to come for a detonator made when madeAt numbers were called; 0 or below: gone off.
    static int drawsLeft(int madeAt, int calledNow) { return DETONATOR_DRAWS - (calledNow - madeAt); }
};

}  // namespace bingo
