#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The coloured-lights room's rules on a 5 x 5 card (cell id = column x 5 + row). Each cell hides
// a light colour ("bhid_set1": blue, green, pink, yellow, or none); the first daubed cell of a
// colour lights that colour's string of bulbs, later ones change nothing. The card has its bingo
// once the lit strings reach the room's target. The centre cell holds a gift that its daub opens;
// a won card whose gift was opened wins one gift of the room's collection. The client plays the
// card by these rules, the game server judges claims and pays gifts by them.
class LightsRoomRules {
public:
    static constexpr int CELLS = 25;
    static constexpr int CENTRE = 12;
    static constexpr int COLOR_BLUE = 1;
    static constexpr int COLOR_GREEN = 2;
    static constexpr int COLOR_PINK = 3;
    static constexpr int COLOR_YELLOW = 4;
    static constexpr int NO_COLOR = 5;
    static constexpr int STRINGS = 4;
    static constexpr int BULBS_PER_STRING = 4;
    static constexpr const char* ROOM = "rm_22";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_22";
    static constexpr const char* TARGET_KEY = "req_light";
    // The collection item of a gift.
    static constexpr const char* GIFT_ITEM = "1";

    static bool lights(int color) { return color >= COLOR_BLUE && color <= COLOR_YELLOW; }
    // "blue", "green", "pink", "yellow" or "noColor".
    static std::string colorName(int color);

    // The lit-string target from the room's settings "extra"; 0 when it gives none (a card then
    // calls at its first mark).
    static int target(const platform::Value& extra);

    // The card played through its marks in daub order: the strings lit, whether the gift was
    // opened and whether (and after how many marks) the strings reached the target. Marks after
    // that one are not played. colors: one per cell; marks off the card are skipped.
    struct Play {
        int lit = 0;
        bool giftOpened = false;
        bool reached = false;
        std::size_t marksPlayed = 0;
    };
    static Play play(const std::vector<int>& colors, const std::vector<int>& marks, int target);
};

}  // namespace bingo
