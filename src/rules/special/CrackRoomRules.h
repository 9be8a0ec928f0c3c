#pragma once

#include <array>
#include <vector>

namespace bingo {

// The cracking-blocks room's rules: a column of five blocks stands beside the card, one a card
// row; the first mark in a row cracks its block, the second breaks it. The ball rests in the
// first intact block from where it is down, and leaves the column below the last. A card whose
// five blocks are broken has its bingo. Shared by the card, the game server that judges the
// claim and the tests.
class CrackRoomRules {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int BROKEN = 2;
    // The ball's place once it has left the column.
    static constexpr int BALL_GONE = ROWS;
    static constexpr int FRAME_INTACT = 1;
    static constexpr int FRAME_CRACKED = 2;
    static constexpr int FRAME_BROKEN = 3;
    // The card's items (and ball colours) run from 1 to ITEMS.
    static constexpr int ITEMS = 5;

    using Counts = std::array<int, ROWS>;

    // The row of a cell id (column-major, five rows a column); -1 for no cell of the card.
    static int rowOf(int cellId);
    // The marks counted in each row, each cell once, cells outside the card ignored.
    static Counts counts(const std::vector<int>& markedCells);
    // The frame a block shows after count marks in its row.
    static int frameOf(int count);
    // Where the ball rests after a change of the blocks: from ballPos down, the first row whose
    // block is not broken, or BALL_GONE.
    static int ballTarget(const Counts& counts, int ballPos);
    static bool allBroken(const Counts& counts);
};

}  // namespace bingo
