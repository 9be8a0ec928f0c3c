/*
 * Deals a card through the judge registered for one room and checks both what the deal leaves on
 * the card and how that judge rules on a bingo claim. Each test starts from its own freshly dealt
 * card, so no marks carry over between them. In the claim test the marks build up from one check
 * to the next, so its steps must keep their order.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Value.h"
#include "rules/special/SlotReelsRules.h"

namespace backend::slotreelsroomjudgetest {
namespace {

using bingo::SlotReelsRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_05");
}

ServerCard dealtCard() {
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(11);
    RoomJudges::of(room()).deal(card, random, 1);
    return card;
}

TEST(SlotReelsRoomJudge, ACardIsDealtItsTargetAndTheSymbolsItsCellsHide) {
    ASSERT_EQ(room(), "rm_05");
    const auto card = dealtCard();
    EXPECT_GE(card.itemId(), 1);
    EXPECT_LE(card.itemId(), 5);
    EXPECT_EQ(card.hidden1Set().size(), static_cast<std::size_t>(SlotReelsRules::CELLS));
    const auto wire = card.toWire();
    EXPECT_EQ(wire.get("item_id").toInt(), card.itemId());
    EXPECT_EQ(wire.get("bhid_set1").length(), static_cast<std::size_t>(SlotReelsRules::CELLS));
    EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), std::to_string(card.itemId()))
        << "the card's own item";
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
}

// The claim is judged by the cells the server saw marked, whatever the claim lists.
TEST(SlotReelsRoomJudge, AClaimHoldsOnlyWhenTheServersMarksLockEveryReel) {
    auto card = dealtCard();
    auto forged = platform::Value::object();
    forged.set("cid", 0);
    auto all = platform::Value::array();
    for (int cell = 0; cell < SlotReelsRules::CELLS; ++cell)
        all.push(cell);
    // The claim lists all the cells while the card has no mark yet, so accepting it here would
    // mean the list was believed.
    forged.set("jsdbdSeq", all);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}),
              "the reel of column 0 is not locked");
    // Everything except the targets is marked first, which leaves the targets as the sole reason
    // for the next refusal.
    for (int cell = 0; cell < SlotReelsRules::CELLS; ++cell)
        if (card.hidden1(cell) != SlotReelsRules::HIDDEN_TARGET) card.mark(cell);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}).empty())
        << "no target is marked";
    for (int cell = 0; cell < SlotReelsRules::CELLS; ++cell)
        if (card.hidden1(cell) == SlotReelsRules::HIDDEN_TARGET) card.mark(cell);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}), "");

    // This card never went through deal, so the same claim is refused with a text of its own.
    ServerCard undealt(0, std::vector<int>(25, 1));
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(undealt, forged, RoomJudge::Context{}),
              "the room dealt the card no reels");
}

}  // namespace
}  // namespace backend::slotreelsroomjudgetest
