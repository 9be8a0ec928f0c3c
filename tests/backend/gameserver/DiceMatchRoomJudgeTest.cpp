#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"
#include "rules/special/DiceMatchRules.h"

namespace backend::dicematchroomjudgetest {
namespace {

using bingo::DiceMatchRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_06");
}

ServerCard dealtCard() {
    std::vector<int> numbers(DiceMatchRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(7);
    RoomJudges::of(room()).deal(card, random, 1);
    return card;
}

// A card whose die values are laid out so: column c holds c + 1 in every row.
ServerCard columnsCard() {
    ServerCard card(0, std::vector<int>(DiceMatchRules::CELLS, 1));
    std::vector<int> values;
    for (int id = 0; id < DiceMatchRules::CELLS; ++id)
        values.push_back(id / DiceMatchRules::ROWS + 1);
    card.setHiddenSets(values, std::vector<int>(DiceMatchRules::CELLS, 0));
    return card;
}

const platform::Value CLAIM = *platform::Json::parse(R"({"cid": 0, "dbdNums": [], "jsdbdSeq": []})");

TEST(DiceMatchRoomJudge, EveryCellIsDealtItsDieValue) {
    ASSERT_EQ(room(), "rm_06");
    const auto card = dealtCard();
    ASSERT_EQ(card.hidden1Set().size(), static_cast<std::size_t>(DiceMatchRules::CELLS));
    for (int v : card.hidden1Set()) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, DiceMatchRules::FACES);
    }
    EXPECT_EQ(card.toWire().get("bhid_set1").length(), static_cast<std::size_t>(DiceMatchRules::CELLS));
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
}

// The claim is judged by the server's own marks in their order: five matches hold, four do not.
TEST(DiceMatchRoomJudge, TheClaimHoldsOnFiveMatchesScoredInMarkOrder) {
    auto card = columnsCard();
    // Column 0 (all 1s), rows 0 to 4: four matches.
    for (int r = 0; r < DiceMatchRules::ROWS; ++r)
        card.mark(r);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, CLAIM, RoomJudge::Context{}).empty()) << "four matches";
    // Column 1 row 0 (a 2): no match; column 1 row 1 (a 2): the fifth.
    card.mark(5);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, CLAIM, RoomJudge::Context{}).empty());
    card.mark(6);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, CLAIM, RoomJudge::Context{}), "");
    EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), "2") << "the face of the last match";
}

TEST(DiceMatchRoomJudge, AFullCardHoldsWithoutMatches) {
    ServerCard card(0, std::vector<int>(DiceMatchRules::CELLS, 1));
    std::vector<int> values;
    for (int id = 0; id < DiceMatchRules::CELLS; ++id)
        values.push_back(id % DiceMatchRules::ROWS + 1);
    card.setHiddenSets(values, std::vector<int>(DiceMatchRules::CELLS, 0));
    for (int id = 0; id < DiceMatchRules::CELLS - 1; ++id)
        card.mark(id);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, CLAIM, RoomJudge::Context{}).empty());
    card.mark(DiceMatchRules::CELLS - 1);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, CLAIM, RoomJudge::Context{}), "");
    EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), "5") << "no match: the face of the last mark";
}

// The room has no blasts and saves nothing: forged special messages are refused.
TEST(DiceMatchRoomJudge, AForgedSpecialMessageIsRefused) {
    auto card = dealtCard();
    card.mark(0);
    const auto blast = *platform::Json::parse(R"({"cid": 0, "valid_pos": 0, "jsdbdPos": [1, 2], "jsdbdSeq": [1, 2]})");
    EXPECT_FALSE(RoomJudges::of(room()).judgeSpecialDaub(card, blast, RoomJudge::Context{.calledCount = 5}).empty());
    EXPECT_FALSE(card.isMarked(1));
    const auto save = *platform::Json::parse(R"({"cid": 0, "pos": 0, "val": 6})");
    EXPECT_FALSE(RoomJudges::of(room()).judgeSave(card, save, RoomJudge::Context{.calledCount = 5}).empty());
    EXPECT_FALSE(
        RoomJudges::of(room()).judgeClaim(ServerCard(0, std::vector<int>(25, 1)), CLAIM, RoomJudge::Context{}).empty())
        << "a card dealt no dice";
}

}  // namespace
}  // namespace backend::dicematchroomjudgetest
