#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bingo {

// The rules of a round that every server of the game judges by, the local emulation and the
// loopback room extension alike: which daubs count, what makes a bingo and what a bingo pays.
// Cell positions are numbered column by column.
class BingoRoundRules {
public:
    using IsMarked = std::function<bool(int pos)>;

    // Result of a bingo test: whether the card has one and, for the rooms that win on a pattern
    // of their list, which one (-1 for the rooms whose win is a shape of their own).
    struct Bingo {
        bool valid = false;
        int pattern = -1;
    };

    // The chips a bingo pays: the card cost times 5, 3 and 2 for the first three places, once
    // for any later place.
    static int chipsMultiplier(int rank);
    static int bingoChips(int cardCost, int rank) { return cardCost * chipsMultiplier(rank); }

    // A daub counts when its number was called or drawn by a draw-five booster, or when it is a
    // wild daub on a card whose wild booster is active.
    static bool daubAllowed(int number, bool wild, bool wildActive, const std::vector<int>& called,
                            const std::vector<int>& drawFive = {});

    // The room "11" wins when both characters of its card have four marks, the room "16" when
    // each of its five rows has two; any other room on the first of its patterns of more than
    // one cell whose cells are all marked.
    static Bingo findBingo(const std::string& roomXmlId, const std::vector<std::vector<int>>& patterns,
                           const IsMarked& marked);
};

}  // namespace bingo
