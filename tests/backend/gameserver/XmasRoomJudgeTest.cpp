#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/XmasRoomRules.h"

namespace backend::xmasroomjudgetest {
namespace {

using bingo::XmasRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_xmas_2014");
}

ServerCard dealtCard(unsigned seed = 3) {
    std::vector<int> numbers(XmasRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(seed);
    RoomJudges::of(room()).deal(card, random, 1);
    return card;
}

// Every card gets a die and a money ball per cell, and its wire form carries both sets.
TEST(XmasRoomJudge, ACardIsDealtDiceAndBalls) {
    ASSERT_EQ(room(), "xmas_2014");
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    std::set<int> values;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const auto card = dealtCard(seed);
        ASSERT_EQ(card.hidden1Set().size(), static_cast<std::size_t>(XmasRoomRules::CELLS));
        ASSERT_EQ(card.hidden2Set().size(), static_cast<std::size_t>(XmasRoomRules::CELLS));
        for (int die : card.hidden1Set()) {
            EXPECT_GE(die, 1);
            EXPECT_LE(die, 6);
        }
        for (int ball : card.hidden2Set()) {
            EXPECT_TRUE(XmasRoomRules::validBall(ball)) << ball;
            values.insert(ball);
        }
        EXPECT_EQ(card.toWire().get("bhid_set2").length(), static_cast<std::size_t>(XmasRoomRules::CELLS));
    }
    EXPECT_EQ(values.size(), 3u) << "all three balls are dealt";
    ServerCard other(0, std::vector<int>(25, 1));
    std::mt19937 random(1);
    RoomJudges::of(room()).deal(other, random, 1);
    EXPECT_FALSE(other.hasHiddenSets()) << "a card of another size gets nothing special";
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(other, platform::Value::object(), RoomJudge::Context{}).empty());
}

// The claim is judged by turning the ring over the cells the server saw marked, in its order: a
// forged claim before the socks are full is refused, and the win is the socks' money.
TEST(XmasRoomJudge, TheClaimIsJudgedByTheServersMarks) {
    auto card = dealtCard();
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, platform::Value::object(), RoomJudge::Context{}).empty())
        << "nothing marked";
    bool accepted = false;
    for (int pos = 0; pos < XmasRoomRules::CELLS && !accepted; ++pos) {
        card.mark(pos);
        const auto ring = XmasRoomRules::replay(card.markSequence(), card.hidden1Set(), card.hidden2Set());
        const bool won = XmasRoomRules::won(ring, card.markCount(), card.cellCount());
        accepted = RoomJudges::of(room()).judgeClaim(card, platform::Value::object(), RoomJudge::Context{}).empty();
        EXPECT_EQ(accepted, won) << "after " << card.markCount() << " marks";
        if (accepted) {
            EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), XmasRoomRules::MONEY_ITEM);
            EXPECT_EQ(RoomJudges::of(room()).itemsWon(card, RoomJudge::Context{}), XmasRoomRules::heldSum(ring));
        }
    }
    EXPECT_TRUE(accepted) << "a full card wins at the latest";
}

}  // namespace
}  // namespace backend::xmasroomjudgetest
