#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "rules/special/PrinceRoomRules.h"

namespace bingo::princeroomrulestest {
namespace {

using R = PrinceRoomRules;

// The cells alternate between the figures; both with four marks, or a full card, win.
TEST(PrinceRoomRules, CellsAlternateAndBothFiguresMustArrive) {
    EXPECT_EQ(R::figureOf(7), R::PRINCE);
    EXPECT_EQ(R::figureOf(12), R::PRINCESS);
    EXPECT_EQ(R::figureOf(0), R::PRINCESS);
    EXPECT_EQ(R::figureOf(19), R::PRINCE);
    struct Case {
        std::vector<int> marked;
        bool won;
    };
    const Case cases[] = {
        {{1, 3, 5, 7, 0, 2, 4, 6}, true},
        {{1, 3, 5, 7, 9, 11, 0, 2, 4}, false},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::won(R::counts(c.marked), static_cast<int>(c.marked.size())), c.won) << c.marked.size();
    std::vector<int> all(R::CELLS);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_TRUE(R::won({3, 2}, R::CELLS)) << "a full card wins whatever the counts";
}

// The bridge order is every piece once, and each order can come: a fair shuffle on the source.
TEST(PrinceRoomRules, TheBridgeOrderIsAFairShuffle) {
    std::mt19937 engine(5);
    const R::Random random = [&engine] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    std::vector<int> firstCounts(4, 0);
    for (int n = 0; n < 4000; ++n) {
        auto order = R::bridgeOrder(4, random);
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
        ++firstCounts[static_cast<std::size_t>(order[0] - 1)];
    }
    for (int count : firstCounts)
        EXPECT_NEAR(count, 1000, 150) << "each piece comes first about a quarter of the time";
    // A source at its ends still gives every piece once.
    for (double edge : {0.0, 0.999999}) {
        auto order = R::bridgeOrder(10, [edge] { return edge; });
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order.front(), 1);
        EXPECT_EQ(order.back(), 10);
        EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
    }
}

// The hidden target lies above the start and at most the required count, even at the source's ends.
TEST(PrinceRoomRules, TheHiddenTargetStaysInItsRange) {
    EXPECT_EQ(R::startNumber(0), 20);
    EXPECT_EQ(R::startNumber(12), 12);
    for (double u : {0.0, 0.01, 0.5, 0.999999})
        EXPECT_TRUE(R::hiddenTarget(20, 30, [u] { return u; }) >= 21 &&
                    R::hiddenTarget(20, 30, [u] { return u; }) <= 30)
            << u;
    EXPECT_EQ(R::hiddenTarget(20, 30, [] { return 0.999999; }), 30);
}

// What a client may keep: at level 2 every piece once, at the top level one target in range.
TEST(PrinceRoomRules, SavedListsAreCheckedAgainstTheLevel) {
    struct Case {
        int level;
        std::vector<int> list;
        bool fine;
    };
    const Case cases[] = {
        {2, {3, 1, 2, 5, 4}, true},
        {2, {1, 2, 3, 4}, false},
        {2, {1, 1, 2, 3, 4}, false},
        {2, {0, 1, 2, 3, 4}, false},
        {3, {25}, true},
        {3, {20}, false},
        {3, {31}, false},
        {3, {21, 22}, false},
        {1, {1}, false},
    };
    for (const auto& c : cases) {
        const int required = c.level == 2 ? 5 : 30;
        EXPECT_EQ(R::judgeSavedList(c.level, 3, c.list, required, 20).empty(), c.fine)
            << c.level << " " << c.list.size();
    }
}

}  // namespace
}  // namespace bingo::princeroomrulestest
