#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"
#include "rules/special/CrackRoomRules.h"

namespace backend::crackroomjudgetest {
namespace {

using bingo::CrackRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_04");
}

ServerCard dealtCard(unsigned seed = 3) {
    std::vector<int> numbers(CrackRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(seed);
    RoomJudges::of(room()).deal(card, random, 1);
    return card;
}

TEST(CrackRoomJudge, ACardIsDealtTheItemItsBallShows) {
    ASSERT_EQ(room(), "rm_04");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const auto card = dealtCard(seed);
        EXPECT_GE(card.itemId(), 1);
        EXPECT_LE(card.itemId(), CrackRoomRules::ITEMS);
        EXPECT_EQ(card.toWire().get("item_id").toInt(), card.itemId());
        EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), std::to_string(card.itemId()));
    }
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
}

// The claim is judged by the marks the server accepted, whatever the claim lists.
TEST(CrackRoomJudge, TheClaimHoldsOnlyWithEveryBlockBroken) {
    auto card = dealtCard();
    const auto claim = *platform::Json::parse(R"({"cid": 0, "dbdNums": [], "jsdbdSeq": []})");
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, claim, RoomJudge::Context{}).empty()) << "nothing marked";
    // Two marks in rows 0 to 3, one in row 4.
    for (int r = 0; r < CrackRoomRules::ROWS; ++r) {
        card.mark(r);
        if (r < 4) card.mark(CrackRoomRules::ROWS + r);
    }
    // Extra marks elsewhere in rows 0 to 3 do not break row 4.
    card.mark(12);
    card.mark(16);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, claim, RoomJudge::Context{}), "a block is not broken yet");
    card.mark(CrackRoomRules::ROWS * 3 + 4);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, claim, RoomJudge::Context{}), "");
    ServerCard wrongSize(0, std::vector<int>(25, 1));
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(wrongSize, claim, RoomJudge::Context{}).empty());
}

// The room has no special cells: a forged blast or save is refused and marks nothing.
TEST(CrackRoomJudge, AForgedSpecialMessageIsRefused) {
    auto card = dealtCard();
    card.mark(0);
    const auto blast = *platform::Json::parse(R"({"cid": 0, "valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [1, 2]})");
    EXPECT_FALSE(RoomJudges::of(room()).judgeSpecialDaub(card, blast, RoomJudge::Context{.calledCount = 5}).empty());
    EXPECT_FALSE(card.isMarked(5));
    EXPECT_FALSE(card.isMarked(10));
    const auto save = *platform::Json::parse(R"({"cid": 0, "pos": 0, "val": 1})");
    EXPECT_FALSE(RoomJudges::of(room()).judgeSave(card, save, RoomJudge::Context{.calledCount = 5}).empty());
}

}  // namespace
}  // namespace backend::crackroomjudgetest
