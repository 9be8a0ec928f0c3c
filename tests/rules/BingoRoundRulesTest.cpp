/*
 * Checks three rules of a bingo round through static calls: the chips paid by finishing place,
 * whether a cell may be daubed, and whether the marked cells make a bingo.
 */
#include "rules/BingoRoundRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using bingo::BingoRoundRules;

TEST(BingoRoundRules, BingoPaysTheCardCostByPlace) {
    // Ranks count from 0. At a card cost of 10 the factors are 5, 3 and 2, then 1 from rank 3 on,
    // so rank 9 still gets 10.
    const std::pair<int, int> cases[] = {{0, 50}, {1, 30}, {2, 20}, {3, 10}, {9, 10}};
    for (const auto& [rank, chips] : cases)
        EXPECT_EQ(BingoRoundRules::bingoChips(10, rank), chips) << rank;
}

TEST(BingoRoundRules, DaubCountsOnlyForCalledDrawnOrWildNumbers) {
    struct Case {
        int number;
        bool wild;
        bool wildActive;
        bool allowed;
    };
    const std::vector<int> called{3, 17};
    const std::vector<int> drawFive{40};
    // A wild cell depends on wildActive alone: 41 passes without having been called, and 3 is
    // refused although it was called.
    const Case cases[] = {
        {3, false, false, true}, {40, false, false, true}, {41, false, false, false},
        {41, true, true, true},  {41, true, false, false}, {3, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BingoRoundRules::daubAllowed(c.number, c.wild, c.wildActive, called, drawFive), c.allowed)
            << c.number << " wild " << c.wild;
}

TEST(BingoRoundRules, BingoIsTheFirstCompletePatternOrTheRoomsOwnShape) {
    const std::vector<std::vector<int>> patterns{{7}, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}};
    struct Case {
        std::string room;
        std::set<int> marked;
        bool valid;
        int pattern;
    };
    // List order decides, not marking order: with both rows marked, pattern 1 wins. Rooms 11 and
    // 16 ignore the list: their failing cases contain the whole of 0 to 4, yet give no bingo, and
    // their wins report pattern -1.
    const Case cases[] = {
        {"1", {7}, false, -1},  // one-cell patterns never win
        {"1", {0, 1, 2, 3}, false, -1},
        {"1", {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}, true, 1},
        {"1", {5, 6, 7, 8, 9}, true, 2},
        {"11", {0, 2, 5, 7, 1, 3, 4, 6}, true, -1},
        {"11", {0, 2, 5, 7, 1, 3, 4}, false, -1},
        {"16", {0, 5, 1, 6, 2, 7, 3, 8, 4, 9}, true, -1},
        {"16", {0, 5, 1, 6, 2, 7, 3, 8, 4}, false, -1},
    };
    for (const auto& c : cases) {
        const auto bingo =
            BingoRoundRules::findBingo(c.room, patterns, [&](int pos) { return c.marked.count(pos) > 0; });
        EXPECT_EQ(bingo.valid, c.valid) << c.room << " " << c.marked.size();
        EXPECT_EQ(bingo.pattern, c.pattern) << c.room << " " << c.marked.size();
    }
}

}  // namespace
