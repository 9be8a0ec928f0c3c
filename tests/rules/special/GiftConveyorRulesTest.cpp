/*
 * Checks a conveyor that takes gifts from the marked cells of a 4 x 4 card to a carrier. Playing a
 * card repeats the single-mark step in order until the target is met, and the number collected
 * then decides the win. The other tests cover reading the target, validating the hidden gifts, and
 * building and judging the order in which a tree's pieces come.
 */
#include "rules/special/GiftConveyorRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/value/Json.h"

namespace bingo::giftconveyorrulestest {
namespace {

using R = GiftConveyorRules;
using Slots = std::array<int, R::SLOTS>;

// A card whose listed cells hide the listed kinds.
std::vector<int> gifts(std::initializer_list<std::pair<int, int>> cells) {
    std::vector<int> out(R::CELLS, 0);
    for (auto [cell, kind] : cells)
        out[static_cast<std::size_t>(cell)] = kind;
    return out;
}

// Cell ids: column x 4 + row. Column 3 is next to the pick-up slot.
TEST(GiftConveyorRules, TheConveyorCarriesEachGiftToTheCarrier) {
    struct Case {
        const char* what;
        std::vector<int> gifts;
        std::vector<int> marks;
        // Slots 0 to 3 lie beside the card's columns and slot 4 is the pick-up slot; 0 means
        // empty.
        Slots slots;
        int collected;
    };
    // A mark first moves the belt one slot, then drops its own gift at its column. With marks 0
    // and 4, gift 1 lands in slot 0 and moves to slot 1, where gift 3 finds the slot taken and is
    // lost. With marks 0 and 1, gift 5 has already left slot 0 when gift 6 arrives, so both stay.
    const std::vector<Case> cases = {
        {"a gift from column 0 reaches the carrier after four more marks",
         gifts({{0, 2}}),
         {0, 5, 6, 9},
         {0, 0, 0, 2, 0},
         0},
        {"... and is taken with the fourth", gifts({{0, 2}}), {0, 5, 6, 9, 13}, {0, 0, 0, 0, 0}, 1},
        {"a gift from column 3 after one", gifts({{12, 4}}), {12, 1}, {0, 0, 0, 0, 0}, 1},
        {"a gift dropped onto the slot the last move filled is lost",
         gifts({{0, 1}, {4, 3}}),
         {0, 4},
         {0, 1, 0, 0, 0},
         0},
        {"two gifts of one column in a row both land", gifts({{0, 5}, {1, 6}}), {0, 1}, {6, 5, 0, 0, 0}, 0},
        {"marks without gifts on an empty conveyor move nothing", gifts({}), {0, 5, 10}, {0, 0, 0, 0, 0}, 0},
        {"every gift counts, stacked or not",
         gifts({{12, 1}, {13, 2}, {14, 3}, {15, 4}}),
         {12, 13, 14, 15, 0},
         {0, 0, 0, 0, 0},
         4},
        {"cells off the card are skipped", gifts({{12, 1}}), {12, -1, 16, 99}, {0, 0, 0, 1, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A target of 0 never stops play, so every mark on the card is used.
        const auto belt = R::play(c.gifts, c.marks, 0);
        EXPECT_EQ(belt.slots, c.slots);
        EXPECT_EQ(belt.collected, c.collected);
    }
}

// The gift reaching the pick-up slot leaves the conveyor as it is taken: a mark right after finds
// nothing left to move, rather than a move that waits for a gift the carrier already holds.
TEST(GiftConveyorRules, ATakenGiftLeavesTheConveyorAtOnce) {
    R::Belt belt;
    // The arguments after the belt are the column and the hidden gift, where 0 stands for no gift.
    EXPECT_EQ(R::mark(belt, 3, 4).dropped, 4);
    const auto taken = R::mark(belt, 0, 0);
    EXPECT_TRUE(taken.moved);
    EXPECT_EQ(taken.pickedUp, 4);
    EXPECT_FALSE(belt.holdsGift());
    EXPECT_FALSE(R::mark(belt, 0, 0).moved);
}

TEST(GiftConveyorRules, PlayStopsAtTheTargetAndTheCardWinsOnItOrAFullCard) {
    const auto card = gifts({{12, 1}, {13, 2}, {14, 3}, {15, 4}});
    // Mark 12 only drops a gift; marks 13 and 14 each bring one to the carrier, so play ends at
    // the third mark.
    const auto belt = R::play(card, {12, 13, 14, 15, 0}, 2);
    EXPECT_EQ(belt.collected, 2) << "no mark is played after the target";
    EXPECT_TRUE(R::wins(2, 2, false));
    EXPECT_FALSE(R::wins(1, 2, false));
    EXPECT_TRUE(R::wins(0, 2, true));
    EXPECT_FALSE(R::wins(5, 0, false)) << "no target: only a full card";
    EXPECT_TRUE(R::wins(0, 0, true));
}

TEST(GiftConveyorRules, TheTargetAndTheGiftsAreCheckedBeforeUse) {
    const struct {
        const char* extra;
        int target;
    } targets[] = {{R"({"req_gift":3})", 3}, {R"({"req_gift":"3"})", 0}, {R"({"req_gift":2.5})", 0},
                   {R"({"req_gift":0})", 0}, {R"({"req_gift":-4})", 0},  {"{}", 0}};
    for (const auto& t : targets)
        EXPECT_EQ(R::target(platform::Json::parseOr(t.extra, platform::Value::object())), t.target) << t.extra;
    // A valid set has 16 entries, each from 0 for no gift up to 6.
    EXPECT_TRUE(R::validGifts(gifts({{0, 6}})));
    EXPECT_FALSE(R::validGifts(gifts({{0, 7}})));
    EXPECT_FALSE(R::validGifts(gifts({{0, -1}})));
    EXPECT_FALSE(R::validGifts(std::vector<int>(15, 0)));
}

TEST(GiftConveyorRules, ATreeOrderHoldsEachPieceOnceAndTheLastLevelEndsOnItsLastPiece) {
    int draws = 0;
    // The draw is passed in, so the test fixes the outcome and can count that it is really used.
    const auto first = [&draws](int) {
        ++draws;
        return 0;
    };
    for (int count : {1, 10, 14})
        for (bool last : {false, true}) {
            const auto order = R::newOrder(count, last, first);
            EXPECT_EQ(R::judgeOrder(order, count, last), "") << count << last;
            if (last) {
                EXPECT_EQ(order.back(), count);
            }
        }
    EXPECT_GT(draws, 0);
    // This draw answers 0 when asked to choose among 10 and the highest index otherwise, which
    // must move piece 10 away from the end.
    const auto shuffledLast = R::newOrder(10, false, [](int n) { return n - 1 == 9 ? 0 : n - 1; });
    EXPECT_NE(shuffledLast.back(), 10) << "below the last level the last piece is shuffled too";
    const struct {
        std::vector<int> order;
        int count;
        bool last;
        bool valid;
    } cases[] = {
        {{3, 1, 2}, 3, false, true},  {{3, 1, 2}, 3, true, false}, {{2, 1, 3}, 3, true, true},
        {{1, 1, 3}, 3, false, false}, {{1, 2}, 3, false, false},   {{0, 1, 2}, 3, false, false},
        {{}, 0, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::judgeOrder(c.order, c.count, c.last).empty(), c.valid)
            << ::testing::PrintToString(c.order) << " of " << c.count << (c.last ? " at the last level" : "");
}

}  // namespace
}  // namespace bingo::giftconveyorrulestest
