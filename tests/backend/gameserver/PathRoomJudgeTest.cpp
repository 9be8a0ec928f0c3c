/*
 * Checks how the two path rooms deal their hidden cells and which routes they accept as a claim.
 * Cells of the 5 by 5 card are numbered column by column, so cell / 5 is the column and cell % 5
 * the row. The deal test draws random cards, while the route tests set hidden cells and marks by
 * hand and compare judgeClaim's refusal text, empty for an accepted route, with the expected
 * outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/PathRoomRules.h"

namespace backend::pathroomjudgetest {
namespace {

using bingo::PathRoomRules;
using platform::Value;

Value claim(const std::vector<int>& route) {
    auto params = Value::object();
    params.set("cid", Value(0));
    auto seq = Value::array();
    for (int v : route)
        seq.push(Value(v));
    params.set("jsdbdSeq", seq);
    return params;
}

// Cell n holds number n + 1; the hidden sets are left for deal or setHiddenSets to fill.
ServerCard card() {
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    return ServerCard(0, numbers);
}

TEST(PathRoomJudge, DealsEachRoomsStartEndAndHiddenCells) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        auto miner = card();
        RoomJudges::of(RoomJudges::roomOf("cfg_rm_09")).deal(miner, random, 1);
        const auto& set2 = miner.hidden2Set();
        ASSERT_EQ(set2.size(), 2u);
        // Adds the column and row distances between start and chest: cells 0 and 15 give 3 + 0 =
        // 3.
        const int dist = std::abs(set2[0] / 5 - set2[1] / 5) + std::abs(set2[0] % 5 - set2[1] % 5);
        EXPECT_GE(dist, PathRoomRules::MIN_DISTANCE);
        EXPECT_EQ(std::count(miner.hidden1Set().begin(), miner.hidden1Set().end(), PathRoomRules::AXE),
                  PathRoomRules::AXES_PER_CARD);
        EXPECT_EQ(miner.hidden1(set2[0]), 0);

        auto gifts = card();
        RoomJudges::of(RoomJudges::roomOf("cfg_rm_11")).deal(gifts, random, 1);
        const auto& set1 = gifts.hidden1Set();
        ASSERT_EQ(set1.size(), 25u);
        // This room keeps its start and end as codes in the first set, where the miner's card has
        // them as cell indexes in the second.
        EXPECT_EQ(std::count(set1.begin(), set1.end(), PathRoomRules::CODE_START), 1);
        EXPECT_EQ(std::count(set1.begin(), set1.end(), PathRoomRules::CODE_END), 1);
        EXPECT_EQ(std::count_if(set1.begin(), set1.end(), [](int c) { return c >= 3 && c <= 5; }),
                  PathRoomRules::GIFTS_PER_CARD);
    }
}

TEST(PathRoomJudge, AcceptsOnlyARouteOverOpenedCells) {
    // Miner: start cell 0 (column 0, row 0), chest cell 15 (column 3, row 0).
    auto miner = card();
    // Cells 0 and 15 are not marked below, yet routes from one to the other hold: start and chest
    // need no digging.
    miner.setHiddenSets(std::vector<int>(25, 0), {0, 15});
    miner.mark(5);
    miner.mark(10);
    miner.mark(6);
    miner.mark(11);
    const std::string room = PathRoomRules::MINER_ROOM;
    struct Case {
        const char* name;
        std::vector<int> route;
        bool holds;
    };
    // The refused routes stay close to accepted ones: 0 to 10 skips column 1, cell 1 is unmarked,
    // and 99 follows a route that holds without it.
    const Case minerCases[] = {
        {"row 0 over dug cells", {0, 5, 10, 15}, true},
        {"detour over dug cells", {0, 5, 6, 11, 10, 15}, true},
        {"through a closed cell", {0, 1, 6, 11, 10, 15}, false},
        {"a jump", {0, 10, 15}, false},
        {"not from the start", {5, 10, 15}, false},
        {"not to the chest", {0, 5, 10}, false},
        {"empty", {}, false},
        {"off the card", {0, 5, 10, 15, 99}, false},
    };
    for (const auto& c : minerCases)
        EXPECT_EQ(RoomJudges::of(room).judgeClaim(miner, claim(c.route), RoomJudge::Context{}).empty(), c.holds)
            << c.name;
    // The cells of an accepted route, sent as text in place of an array, are refused.
    auto words = claim({});
    words.set("jsdbdSeq", Value("0,5,10,15"));
    EXPECT_FALSE(RoomJudges::of(room).judgeClaim(miner, words, RoomJudge::Context{}).empty());

    // Gift walker: start 0, end 24, gifts on 10 and 12; gift cells are open from the deal.
    auto gifts = card();
    std::vector<int> codes(25, 0);
    codes[0] = 1;
    codes[24] = 2;
    codes[10] = 3;
    codes[12] = 5;
    gifts.setHiddenSets(codes, std::vector<int>(25, 0));
    gifts.mark(5);
    gifts.mark(11);
    gifts.mark(13);
    gifts.mark(18);
    gifts.mark(23);
    // A route may stop at the last gift, cell 12. The last case walks adjacent open cells through
    // both gifts, so only its step onto cell 24 can refuse it.
    const Case giftCases[] = {
        {"through both gifts", {0, 5, 10, 11, 12}, true},
        {"misses a gift", {0, 5, 10}, false},
        {"through a closed cell", {0, 1, 6, 11, 10, 11, 12}, false},
        {"onto the end", {0, 5, 10, 11, 12, 13, 18, 23, 24}, false},
    };
    for (const auto& c : giftCases)
        EXPECT_EQ(
            RoomJudges::of(PathRoomRules::GIFT_ROOM).judgeClaim(gifts, claim(c.route), RoomJudge::Context{}).empty(),
            c.holds)
            << c.name;
    EXPECT_TRUE(RoomJudges::of(PathRoomRules::GIFT_ROOM).judgesClaims());
    EXPECT_FALSE(RoomJudges::of("rm_07").judgesClaims());
}

// A diagonal step passes between the two cells beside both its ends: it holds only while both
// are open, as the walker's own search takes it.
TEST(PathRoomJudge, ADiagonalStepHoldsOnlyBetweenTwoOpenCorners) {
    // Miner: start cell 0, chest cell 15; cells 5, 10, 6 and 11 dug, cell 1 closed.
    auto miner = card();
    miner.setHiddenSets(std::vector<int>(25, 0), {0, 15});
    for (int cell : {5, 10, 6, 11})
        miner.mark(cell);
    struct Case {
        const char* name;
        std::vector<int> route;
        bool holds;
    };
    // Cell 5 is column 1, row 0 and cell 11 is column 2, row 1, so the corners between them are 10
    // and 6. Both refused diagonals have one open corner, 5 or 10, which shows that one is not
    // enough.
    const Case cases[] = {
        {"5 to 11 between the open 10 and 6", {0, 5, 11, 10, 15}, true},
        {"0 to 6 past the closed 1", {0, 6, 11, 10, 15}, false},
        {"11 to 15 past the closed 16", {0, 5, 6, 11, 15}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            RoomJudges::of(PathRoomRules::MINER_ROOM).judgeClaim(miner, claim(c.route), RoomJudge::Context{}).empty(),
            c.holds)
            << c.name;
}

}  // namespace
}  // namespace backend::pathroomjudgetest
