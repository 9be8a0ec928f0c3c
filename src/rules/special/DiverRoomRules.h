#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The diver room's rules on a card of 4 columns of 5 cells (cell id = column x 5 + row). Each
// cell hides a pearl (5) or a bundle of that many coins; a daub reveals it. The diver swims
// beside the card level with one row: a bundle moves him a row per coin, turning at the top and
// the bottom row; after every reveal he shoots the revealed item nearest to him in his row (the
// highest column), and its coins or its pearl go to the card's chest. The card has its bingo
// once the chest holds the room's coin target. The client plays the card by these rules, the
// game server judges claims and pays pearls by them.
class DiverRoomRules {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = 20;
    static constexpr int PEARL = 5;
    static constexpr int DIR_UP = 1;
    static constexpr int DIR_DOWN = 2;
    static constexpr int TOP_ROW = 0;
    static constexpr int BOTTOM_ROW = 4;
    // The shot's column when nothing in the diver's row can be hit.
    static constexpr int NO_TARGET = 5;
    // The most coins one cell may hold; more is no card of this room.
    static constexpr int MAX_COINS = 20;
    static constexpr const char* ROOM = "rm_19";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_19";
    static constexpr const char* TARGET_KEY = "req_coins";

    static bool validRow(int row) { return row >= TOP_ROW && row <= BOTTOM_ROW; }
    // Up from the bottom row, down from every other.
    static int startDirection(int row) { return row == BOTTOM_ROW ? DIR_UP : DIR_DOWN; }
    // A value below 1 hides nothing: its reveal ends at once.
    static bool hidesItem(int value) { return value >= 1; }

    struct Move {
        int row;
        int dir;
        // The rows reached, one per coin.
        std::vector<int> path;
    };
    // Where a revealed value takes the diver: one row per coin; a pearl, or a value below 1,
    // leaves him where he is.
    static Move move(int row, int dir, int value);

    // The column the diver shoots in his row: the highest flagged one, NO_TARGET when none.
    // flagged holds one entry per cell (column-major), true while its item waits to be shot.
    static int shotColumn(const std::vector<bool>& flagged, int row);

    // The coin target from the room's settings "extra"; -1 when it gives no whole number from 1
    // (a configuration error: no card of the room may claim).
    static int target(const platform::Value& extra);

    // The card played through its marks in daub order, as the animations end: the diver's row
    // and direction, the coins and pearls in the chest, the items revealed and not yet shot, and
    // whether (and after how many marks) the coins reached the target. Marks after that one are
    // never revealed, and the coins of a bundle beyond the target are lost on the way.
    struct Play {
        int row = 0;
        int dir = DIR_DOWN;
        int coins = 0;
        int pearls = 0;
        bool reached = false;
        // Marks revealed: all of them, or up to and including the one that reached the target.
        std::size_t marksPlayed = 0;
        std::vector<bool> flagged = std::vector<bool>(CELLS, false);
    };
    // values: one per cell; target below 1 never reaches. Marks off the card are skipped.
    static Play play(const std::vector<int>& values, int startRow, const std::vector<int>& marks, int target);
};

}  // namespace bingo
