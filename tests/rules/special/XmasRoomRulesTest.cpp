#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/XmasRoomRules.h"

namespace bingo::xmasroomrulestest {
namespace {

using R = XmasRoomRules;

// A mark turns the ring by its die (a die of 5 a full turn, 6 as 1) and the sock under the
// chute keeps the ball only when it is still empty.
TEST(XmasRoomRules, AMarkTurnsTheRingAndTheFirstBallWins) {
    struct Mark {
        int die;
        int ball;
        int underChute;
        bool kept;
    };
    struct Case {
        const char* name;
        std::vector<Mark> marks;
        int sum;
    };
    const Case cases[] = {
        {"the first ball always lands", {{3, 500, 4, true}}, 500},
        {"a die of 5 brings the same sock back", {{1, 100, 2, true}, {5, 1000, 2, false}}, 100},
        {"a die of 6 turns as a die of 1", {{6, 100, 2, true}, {1, 500, 3, true}, {6, 1000, 4, true}}, 1600},
        {"a ball meeting a full sock is lost",
         {{2, 100, 3, true}, {3, 500, 1, true}, {2, 1000, 3, false}, {4, 500, 2, true}},
         1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R::Ring ring;
        for (const auto& m : c.marks) {
            EXPECT_EQ(R::apply(ring, m.die, m.ball), m.kept);
            EXPECT_EQ(ring.underChute(), m.underChute);
        }
        EXPECT_EQ(R::heldSum(ring), c.sum);
    }
}

// Five socks hold at most five balls: the most a card can show is five $1000 balls.
TEST(XmasRoomRules, TheSocksHoldAtMostFiveBalls) {
    std::vector<int> dice(R::CELLS, 1), balls(R::CELLS, 1000), marks;
    for (int pos = 0; pos < R::CELLS; ++pos)
        marks.push_back(pos);
    const auto ring = R::replay(marks, dice, balls);
    EXPECT_TRUE(R::allFilled(ring));
    EXPECT_EQ(R::heldSum(ring), 5000);
    // Marks outside the sets are skipped rather than read.
    EXPECT_EQ(R::replay({-1, 99}, dice, balls), R::Ring{});
}

TEST(XmasRoomRules, TheCardWinsWithFiveFullSocksOrAFullCard) {
    R::Ring four;
    for (int die : {1, 1, 1, 1})
        R::apply(four, die, 100);
    R::Ring five = four;
    R::apply(five, 1, 100);
    EXPECT_FALSE(R::won(four, 4, R::CELLS));
    EXPECT_TRUE(R::won(five, 5, R::CELLS));
    EXPECT_TRUE(R::won(four, R::CELLS, R::CELLS)) << "every cell marked, a sock still empty";
    EXPECT_EQ(R::ballType(1000), 3);
    EXPECT_EQ(R::ballType(500), 2);
    EXPECT_EQ(R::ballType(100), 1);
    EXPECT_FALSE(R::validBall(300));
}

// The catalogue is read from "store_info"; a missing or unreadable price is 0. A buy is refused
// for an unknown gift, an owned one or one the balance does not cover.
TEST(XmasRoomRules, PricesAndBuysAreJudgedFromTheCatalogue) {
    const auto store = *platform::Json::parse(R"({"1": 500, "2": "800", "3": -5, "4": "lots"})");
    EXPECT_EQ(R::price(store, "1"), 500);
    EXPECT_EQ(R::price(store, "2"), 800);
    EXPECT_EQ(R::price(store, "3"), 0);
    EXPECT_EQ(R::price(store, "4"), 0);
    EXPECT_EQ(R::price(store, "12"), 0);
    EXPECT_EQ(R::price(platform::Value(nullptr), "1"), 0);
    struct Case {
        const char* item;
        int balance, price, owned;
        bool allowed;
    };
    const Case cases[] = {
        {"1", 500, 500, 0, true},  {"12", 5000, 400, 0, true}, {"1", 499, 500, 0, false}, {"3", 0, 0, 1, false},
        {"13", 9999, 0, 0, false}, {"14", 9999, 0, 0, false},  {"", 9999, 0, 0, false},   {"0", 9999, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::judgeBuy(c.item, c.balance, c.price, c.owned).empty(), c.allowed)
            << c.item << " for " << c.price << " from " << c.balance;
}

}  // namespace
}  // namespace bingo::xmasroomrulestest
