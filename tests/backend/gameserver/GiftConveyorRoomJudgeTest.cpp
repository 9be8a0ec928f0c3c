/*
 * Checks the judge of the room configured by "cfg_rm_17" on cards of sixteen cells. One test looks
 * at the gifts it deals, the other at how it judges a claim. The claim test marks cells step by
 * step and asks again after each step, since the verdict depends on the gifts, the marks so far
 * and the room's target. An empty string means the claim holds; otherwise the judge returns a
 * reason.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Value.h"
#include "rules/special/GiftConveyorRules.h"

namespace backend::giftconveyorroomjudgetest {
namespace {

using bingo::GiftConveyorRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_17");
}

// Takes one gift kind per cell, by position, with 0 for no gift. This fixes the layout that deal()
// would otherwise draw at random.
ServerCard giftCard(const std::vector<int>& gifts) {
    std::vector<int> numbers(GiftConveyorRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    card.setHiddenSets(gifts, std::vector<int>(GiftConveyorRules::CELLS, 0));
    return card;
}

TEST(GiftConveyorRoomJudge, EveryFourByFourCardIsDealtGifts) {
    ASSERT_EQ(room(), "rm_17");
    std::vector<int> numbers(GiftConveyorRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    // One generator serves all twenty cards, so the cards differ from each other while the seed
    // keeps the run repeatable.
    std::mt19937 random(17);
    int gifts = 0;
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers);
        RoomJudges::of(room()).deal(card, random, 1);
        ASSERT_TRUE(GiftConveyorRules::validGifts(card.hidden1Set()));
        for (int kind : card.hidden1Set())
            gifts += kind > 0;
        EXPECT_EQ(card.toWire().get("bhid_set1").length(), 16u);
    }
    // Twenty cards have 320 cells. Two in five would be 128 gifts, and the bounds of 64 and 192
    // leave wide room for chance on either side.
    EXPECT_GT(gifts, 20 * 16 / 5) << "about two cells in five";
    EXPECT_LT(gifts, 20 * 16 * 3 / 5);
    ServerCard other(0, std::vector<int>(25, 1));
    RoomJudges::of(room()).deal(other, random, 1);
    EXPECT_FALSE(other.hasHiddenSets()) << "a card of another shape gets no gifts";
}

// A claim is judged by running the conveyor through the marks the server accepted, whatever the
// claim says; a forged claim before the target is refused.
TEST(GiftConveyorRoomJudge, AClaimHoldsOnceTheCarrierHasTheTargetOrTheCardIsFull) {
    ASSERT_TRUE(RoomJudges::of(room()).judgesClaims());
    std::vector<int> gifts(GiftConveyorRules::CELLS, 0);
    gifts[12] = 1;  // column 3
    gifts[13] = 2;
    auto card = giftCard(gifts);
    platform::Value forged = platform::Value::object();
    // Far above the targets used below, so a judge that believed the claim would accept it at
    // once.
    forged.set("collected", 99);
    EXPECT_NE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}), "")
        << "no marks yet";
    for (int pos : {12, 13})
        card.mark(pos);
    EXPECT_NE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}), "")
        << "one gift taken";
    // Marking both gift cells was not enough. It takes this further mark, on a cell without a
    // gift, before the second gift counts.
    card.mark(0);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}), "")
        << "the second taken";
    EXPECT_NE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 3}), "");
    EXPECT_NE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}), "")
        << "no target: only a full card";
    // Cells 0, 12 and 13 are marked already and are skipped, so no cell is marked twice.
    for (int pos = 0; pos < GiftConveyorRules::CELLS; ++pos)
        if (!card.isMarked(pos)) card.mark(pos);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}), "");
    // Every cell gets the kind 9 and every cell is marked. A full card would win with proper
    // gifts, so the refusal must come from the gifts themselves.
    std::vector<int> bad(GiftConveyorRules::CELLS, 9);
    auto malformed = giftCard(bad);
    for (int pos = 0; pos < GiftConveyorRules::CELLS; ++pos)
        malformed.mark(pos);
    EXPECT_NE(RoomJudges::of(room()).judgeClaim(malformed, forged, RoomJudge::Context{.roomTarget = 1}), "");
}

}  // namespace
}  // namespace backend::giftconveyorroomjudgetest
