/*
 * Judges daubs, bingos and payouts from the arguments alone and keeps no state between calls, so
 * equal input gives an equal verdict. The marks come in through the marked callback, and the room
 * id decides whether findBingo tests a fixed shape or walks the given pattern list.
 */
#include "rules/BingoRoundRules.h"

#include <algorithm>

namespace bingo {

namespace {

// The two characters of room "11"'s card.
const std::vector<int> kGroupA{0, 2, 5, 7, 8, 10, 13, 15, 16, 18};
const std::vector<int> kGroupB{1, 3, 4, 6, 9, 11, 12, 14, 17, 19};

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

int BingoRoundRules::chipsMultiplier(int rank) {
    switch (rank) {
        case 0:
            return 5;
        case 1:
            return 3;
        case 2:
            return 2;
        default:
            return 1;
    }
}

bool BingoRoundRules::daubAllowed(int number, bool wild, bool wildActive, const std::vector<int>& called,
                                  const std::vector<int>& drawFive) {
    // A wild daub is decided by the booster alone; its number is not looked up.
    if (wild) return wildActive;
    return contains(called, number) || contains(drawFive, number);
}

BingoRoundRules::Bingo BingoRoundRules::findBingo(const std::string& roomXmlId,
                                                  const std::vector<std::vector<int>>& patterns,
                                                  const IsMarked& marked) {
    const auto markedIn = [&](const std::vector<int>& group) {
        return std::count_if(group.begin(), group.end(), [&](int p) { return marked(p); });
    };
    if (roomXmlId == "11") return {markedIn(kGroupA) >= 4 && markedIn(kGroupB) >= 4, -1};
    if (roomXmlId == "16") {
        for (int r = 0; r < 5; ++r) {
            // Row r lies at r, r + 5, r + 10 and r + 15, so row 2 is cells 2, 7, 12 and 17. One
            // row with fewer than two marks refuses the whole card.
            if (markedIn({r, r + 5, r + 10, r + 15}) < 2) return {};
        }
        return {true, -1};
    }
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const auto& cells = patterns[i];
        // The size test must stay: all_of is true for an empty list, which would win without a
        // mark. The index returned counts the passed-over patterns too, so it fits the caller's
        // list.
        if (cells.size() > 1 && std::all_of(cells.begin(), cells.end(), marked)) return {true, static_cast<int>(i)};
    }
    return {};
}

}  // namespace bingo
