#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/SpecialRoomJudge.h"
#include "platform/value/Json.h"
#include "rules/special/RocketRoomRules.h"

namespace backend {
namespace {

using bingo::RocketRoomRules;

const std::string ROOM = SpecialRoomJudge::roomOf("cfg_rm_14");

ServerCard dealtCard() {
    std::vector<int> numbers(16);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(3);
    SpecialRoomJudge::deal(ROOM, card, random);
    return card;
}

platform::Value params(const std::string& json) {
    return *platform::Json::parse(json);
}

TEST(RocketRoomJudge, ACardIsDealtItsItemAndNoRocket) {
    ASSERT_EQ(ROOM, "rm_14");
    const auto card = dealtCard();
    EXPECT_EQ(card.hidden2Set(), std::vector<int>{RocketRoomRules::TYPE_NO_PATH});
    EXPECT_GE(card.itemId(), 1);
    EXPECT_LE(card.itemId(), 5);
    EXPECT_EQ(card.toWire().get("item_id").toInt(), card.itemId());
    EXPECT_EQ(card.toWire().get("bhid_set2").at(0).toInt(), RocketRoomRules::TYPE_NO_PATH);
    EXPECT_EQ(SpecialRoomJudge::itemOf(ROOM, card), std::to_string(card.itemId()));
    EXPECT_EQ(SpecialRoomJudge::itemOf("rm_08", card), "") << "other rooms pay their pattern's item";
}

// A rocket is saved only on a cell the server saw marked, and it flies once.
TEST(RocketRoomJudge, SavesAndFlightsAreJudgedAgainstTheServersMarks) {
    auto card = dealtCard();
    EXPECT_FALSE(SpecialRoomJudge::judgeSave(ROOM, card, params(R"({"pos": 0})"), 1).empty()) << "0 is unmarked";
    card.mark(0);
    for (const char* bad : {R"({"pos": 16})", R"({"pos": 0.5})", R"({"pos": "0"})", R"({})"})
        EXPECT_FALSE(SpecialRoomJudge::judgeSave(ROOM, card, params(bad), 1).empty()) << bad;
    ASSERT_TRUE(SpecialRoomJudge::judgeSave(ROOM, card, params(R"({"pos": 0})"), 1).empty());
    EXPECT_EQ(card.hidden2(0), 0);
    card.mark(15);  // the tap on the target comes first
    const auto flight = params(R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [3]})");
    for (const char* bad : {R"({"valid_pos": 4, "jsdbdPos": [8], "jsdbdSeq": [1]})",
                            R"({"valid_pos": 0, "jsdbdPos": [5, 6], "jsdbdSeq": [3]})",
                            R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [3, 3]})",
                            R"({"valid_pos": 0, "jsdbdPos": "5", "jsdbdSeq": [3]})"}) {
        EXPECT_FALSE(SpecialRoomJudge::judgeSpecialDaub(ROOM, card, params(bad), 2).empty()) << bad;
        EXPECT_FALSE(card.isMarked(5));
    }
    ASSERT_TRUE(SpecialRoomJudge::judgeSpecialDaub(ROOM, card, flight, 2).empty());
    EXPECT_TRUE(card.isMarked(5));
    EXPECT_TRUE(card.isMarked(10));
    EXPECT_EQ(card.hidden2(0), RocketRoomRules::TYPE_NO_PATH);
    EXPECT_FALSE(SpecialRoomJudge::judgeSpecialDaub(ROOM, card, flight, 2).empty()) << "the rocket has flown";
    EXPECT_TRUE(SpecialRoomJudge::judgeSave(ROOM, card, params(R"({"pos": -1})"), 2).empty());
}

TEST(RocketRoomJudge, AClaimNeedsAllSixteenCellsMarked) {
    EXPECT_TRUE(SpecialRoomJudge::judgesClaims(ROOM));
    auto card = dealtCard();
    const auto claim = platform::Value::object();
    for (int pos = 0; pos < 15; ++pos)
        card.mark(pos);
    EXPECT_FALSE(SpecialRoomJudge::judgeClaim(ROOM, card, claim).empty());
    card.mark(15);
    EXPECT_TRUE(SpecialRoomJudge::judgeClaim(ROOM, card, claim).empty());
    card.winBingo(0);
    EXPECT_FALSE(SpecialRoomJudge::judgeSave(ROOM, card, params(R"({"pos": 3})"), 2).empty()) << "a won card is done";
}

}  // namespace
}  // namespace backend
