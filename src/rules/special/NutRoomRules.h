#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The nut-cracking room's rules on its 5 x 4 card (cell = column x 4 + row): below each column
// lies a nut of one of five kinds at a crack stage; every mark in a column cracks its nut one
// stage further and the fourth stage collects it, once. A card whose collected nuts reach the
// room's "req_nut" calls bingo. Its collection pays a kind's own reward once the player holds
// the kind's target of it. Shared by the card, the game server, the back end and the tests.
class NutRoomRules {
public:
    static constexpr const char* ROOM = "rm_21";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_21";
    static constexpr const char* TARGET_KEY = "req_nut";
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 4;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int KINDS = 5;
    static constexpr int CRACKED = 4;
    // The fewest of a kind whose reward the collection offers, whatever the kind's target.
    static constexpr int SUB_CLAIM_FLOOR = 10;

    static int columnOf(int cell) { return cell / ROWS; }

    // The card's nuts as dealt: kinds[k] 1 to KINDS and stages[k] 0 to CRACKED - 1 for each
    // column k, read from the first COLUMNS entries of the hidden sets.
    static bool validNuts(const std::vector<int>& kinds, const std::vector<int>& stages);

    struct Play {
        std::vector<int> stages;
        std::vector<bool> taken;
        int collected = 0;
        // The kind of each collected nut, in the order collected.
        std::vector<int> kinds;
        // The column of the last collection; -1 before the first.
        int lastColumn = -1;
        // Marks played: all of them, or up to and including the one that reached the target.
        int marksPlayed = 0;
        bool reached = false;
    };
    // What one mark does: the column's stage grows (to CRACKED at most) and a nut reaching it is
    // collected, a nut already collected is not collected again. False for a mark off the card.
    struct Step {
        int column = -1;
        int stage = 0;
        bool collects = false;
    };
    static Play start(const std::vector<int>& stages);
    static Step mark(Play& play, const std::vector<int>& kinds, int cell);
    // The marks in daub order, stopping after the one that brings collected to the target (a
    // target below 1 never stops). Marks off the card are skipped.
    static Play play(const std::vector<int>& kinds, const std::vector<int>& stages, const std::vector<int>& marks,
                     int target);

    // "req_nut" of the room's settings "extra"; -1 when it gives no whole number from 1.
    static int target(const platform::Value& extra);
    // The kind target of a collection level's "sublvl_info" ("itm_cnt"); 0 when it gives none.
    static int kindTarget(const platform::Value& subLevelInfo);
    // Whether a kind's reward may be claimed: a usable target, and the count at or above both it
    // and the floor.
    static bool subClaimAllowed(int count, int kindTarget);
};

}  // namespace bingo
