#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The gift-conveyor room's rules on its 4 x 4 card (cell = column x 4 + row). Some cells hide a
// gift (its kind, 1 to GIFT_KINDS; 0 none). The conveyor has five slots, slot c under column c
// and slot 4 in front of the carrier. Every mark of the card moves the conveyor one slot on
// (while anything lies on it), the carrier takes the gift that reaches slot 4, and then the
// marked cell's gift drops into its column's slot, or is lost when that slot is taken. The card
// wins once the carrier has the room's target ("req_gift") or every cell is marked. Shared by the
// card (live and when a joined card is played through its marks), the game server and the tests.
class GiftConveyorRules {
public:
    static constexpr const char* ROOM = "rm_17";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_17";
    static constexpr const char* TARGET_KEY = "req_gift";
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 4;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int SLOTS = 5;
    static constexpr int PICKUP = SLOTS - 1;
    static constexpr int GIFT_KINDS = 6;
    // The collected gifts stacked beside the card; later ones only count.
    static constexpr int STACKED = 3;

    struct Belt {
        std::array<int, SLOTS> slots{};
        int collected = 0;
        bool holdsGift() const;
    };

    // What one mark did, in its order: the conveyor moved, the carrier took a gift, the cell's
    // gift dropped into its slot or was lost.
    struct Step {
        bool moved = false;
        int pickedUp = 0;
        int dropped = 0;
        int lost = 0;
    };

    // One mark of a cell in column with gift (0 for none).
    static Step mark(Belt& belt, int column, int gift);
    // The belt after the marks (cell ids, in daub order; others are skipped), stopping at the
    // mark with which the carrier reaches the target (never when the target is below 1).
    static Belt play(const std::vector<int>& gifts, const std::vector<int>& marks, int target);
    // Whether the card wins: the target reached (a target below 1 reads as none), or every
    // cell marked.
    static bool wins(int collected, int target, bool allMarked);
    // "req_gift" of the room's settings; 0 when absent or no whole number above 0.
    static int target(const platform::Value& extra);
    // Whether a hidden set is usable: one whole number from 0 to GIFT_KINDS per cell.
    static bool validGifts(const std::vector<int>& gifts);

    // The tree collection's order of a level's pieces: 1 to count in a random order, the last
    // piece last at the collection's last level. The random source gives a whole number from 0
    // to below its argument.
    static std::vector<int> newOrder(int count, bool lastLevel, const std::function<int(int)>& randomBelow);
    // Empty when the list is such an order; otherwise the reason.
    static std::string judgeOrder(const std::vector<int>& order, int count, bool lastLevel);
};

}  // namespace bingo
