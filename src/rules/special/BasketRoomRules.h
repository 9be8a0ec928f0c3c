#pragma once

#include <array>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The gems-and-baskets room's rules on a 5 x 5 card (cell id = column x 5 + row). Each cell hides
// nothing (0), a gem of kind 1 to 4, or its column's basket (5). Once a column's basket is
// revealed, the gems revealed in that column go into it, those revealed before at once and later
// ones as they are revealed; a basket holding 3 gems is full. The card has its bingo once its
// full baskets reach the room's target. The client plays the card by these rules, the game
// server judges claims by them.
class BasketRoomRules {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = 25;
    static constexpr int NONE = 0;
    static constexpr int GEM_1 = 1;
    static constexpr int GEM_4 = 4;
    static constexpr int BASKET = 5;
    static constexpr int FULL = 3;
    static constexpr const char* ROOM = "rm_16";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_16";
    static constexpr const char* TARGET_KEY = "req_basket";
    // The collection item of a won card.
    static constexpr const char* GEM_ITEM = "1";

    static bool isGem(int value) { return value >= GEM_1 && value <= GEM_4; }

    // The full-basket target from the room's settings "extra"; 0 when it gives none (the first
    // gem that reaches a basket then calls).
    static int target(const platform::Value& extra);

    // The card played through its marks in daub order, every gem landing at once: the gems in
    // each column's basket and the full baskets; whether a landing reached the target, and after
    // how many marks. Marks after that one are not played. values: one per cell; marks off the
    // card are skipped.
    struct Play {
        std::array<int, COLUMNS> arrived{};
        int full = 0;
        bool reached = false;
        std::size_t marksPlayed = 0;
    };
    static Play play(const std::vector<int>& values, const std::vector<int>& marks, int target);
};

}  // namespace bingo
