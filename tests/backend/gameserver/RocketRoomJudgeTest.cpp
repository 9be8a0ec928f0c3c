#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"
#include "rules/special/RocketRoomRules.h"

namespace backend::rocketroomjudgetest {
namespace {

using bingo::RocketRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_14");
}

ServerCard dealtCard() {
    std::vector<int> numbers(16);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(3);
    RoomJudges::of(room()).deal(card, random, 1);
    return card;
}

platform::Value params(const std::string& json) {
    return *platform::Json::parse(json);
}

TEST(RocketRoomJudge, ACardIsDealtItsItemAndNoRocket) {
    ASSERT_EQ(room(), "rm_14");
    const auto card = dealtCard();
    EXPECT_EQ(card.hidden2Set(), std::vector<int>{RocketRoomRules::TYPE_NO_PATH});
    EXPECT_GE(card.itemId(), 1);
    EXPECT_LE(card.itemId(), 5);
    EXPECT_EQ(card.toWire().get("item_id").toInt(), card.itemId());
    EXPECT_EQ(card.toWire().get("bhid_set2").at(0).toInt(), RocketRoomRules::TYPE_NO_PATH);
    EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), std::to_string(card.itemId()));
    EXPECT_EQ(RoomJudges::of("rm_08").itemOf(card, RoomJudge::Context{}), "") << "other rooms pay their pattern's item";
}

platform::Value save(int pos) {
    auto params = platform::Value::object();
    params.set("pos", pos);
    return params;
}

// The player's daubs, in turn, as the game server accepts them.
void daub(ServerCard& card, const std::vector<int>& cells) {
    for (int pos : cells) {
        card.mark(pos);
        RoomJudges::of(room()).daubAccepted(card, pos, RoomJudge::Context{});
    }
}

// The rocket stands where the daubs put it: the first daub places it, a daub in line launches it
// at that cell (the card is then without one), any other daub blows it up and places a new one
// there. The card's saves must agree with it.
TEST(RocketRoomJudge, TheRocketStandsWhereTheDaubsPutIt) {
    struct Case {
        const char* what;
        std::vector<int> daubs;
        int rocket;
        std::vector<int> refusedSaves;
    };
    for (const auto& c : std::vector<Case>{
             {"no daub yet", {}, RocketRoomRules::TYPE_NO_PATH, {0, 5}},
             {"the first daub places it", {5}, 5, {RocketRoomRules::TYPE_NO_PATH, 0}},
             // The launched rocket's own save may still come after the daub that launched it.
             {"a daub in line launches it", {0, 15}, RocketRoomRules::TYPE_NO_PATH, {15, 5}},
             {"a daub out of line moves it", {0, 6}, 6, {0, RocketRoomRules::TYPE_NO_PATH}},
         }) {
        auto card = dealtCard();
        daub(card, c.daubs);
        EXPECT_EQ(card.toWire().get("bhid_set2").at(0).toInt(), c.rocket) << c.what << ": dealt again on a rejoin";
        EXPECT_TRUE(RoomJudges::of(room()).judgeSave(card, save(c.rocket), RoomJudge::Context{}).empty()) << c.what;
        for (int other : c.refusedSaves)
            EXPECT_FALSE(RoomJudges::of(room()).judgeSave(card, save(other), RoomJudge::Context{}).empty())
                << c.what << ": a save on " << other;
        EXPECT_EQ(card.hidden2(0), c.rocket) << c.what << ": a save moves no rocket";
    }
    auto card = dealtCard();
    for (const char* bad : {R"({"pos": 0.5})", R"({"pos": "0"})", R"({})"})
        EXPECT_FALSE(RoomJudges::of(room()).judgeSave(card, params(bad), RoomJudge::Context{}).empty()) << bad;
}

// While a launched rocket flies the card's daubs are only daubs, as on the card itself: the
// flight is still reported from the launch, and once the rocket has landed the card places the
// next one on a cell daubed meanwhile (the first it takes up), from where the daubs move it again.
TEST(RocketRoomJudge, DaubsDuringAFlightAreOnlyDaubsUntilTheNextRocketIsPlaced) {
    const auto& judge = RoomJudges::of(room());
    auto card = dealtCard();
    daub(card, {0, 15});
    daub(card, {3, 9});
    EXPECT_EQ(card.hidden2(0), RocketRoomRules::TYPE_NO_PATH) << "no rocket stands while one flies";
    EXPECT_TRUE(judge.judgeSave(card, save(0), RoomJudge::Context{}).empty()) << "the launched rocket's late save";
    EXPECT_TRUE(judge
                    .judgeSpecialDaub(card, params(R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [3]})"),
                                      RoomJudge::Context{})
                    .empty())
        << "the flight of the launch before the two daubs";
    EXPECT_TRUE(judge.judgeSave(card, save(RocketRoomRules::TYPE_NO_PATH), RoomJudge::Context{}).empty());
    for (int notDaubedSince : {0, 15, 6})
        EXPECT_FALSE(judge.judgeSave(card, save(notDaubedSince), RoomJudge::Context{}).empty()) << notDaubedSince;
    ASSERT_TRUE(judge.judgeSave(card, save(9), RoomJudge::Context{}).empty()) << "landed, the card places it on 9";
    EXPECT_EQ(card.hidden2(0), 9);
    EXPECT_EQ(card.toWire().get("bhid_set2").at(0).toInt(), 9) << "dealt again on a rejoin";
    daub(card, {11});
    EXPECT_EQ(card.hidden2(0), RocketRoomRules::TYPE_NO_PATH) << "a daub in line with 9 launches it";
    daub(card, {12});
    EXPECT_FALSE(judge.judgeSave(card, save(3), RoomJudge::Context{}).empty()) << "3 was daubed before this launch";
    EXPECT_TRUE(judge.judgeSave(card, save(12), RoomJudge::Context{}).empty());
}

// A flight is the launch of the last daub, from the rocket's cell along its path to the daubed
// cell, and marks only that path's unmarked cells, once.
TEST(RocketRoomJudge, EachDaubLaunchesAtMostOneFlightFromTheRocket) {
    struct Case {
        const char* what;
        std::vector<int> daubs;
        const char* flight;
        bool accepted;
        // Marked without a daub first, as a free cell is.
        std::vector<int> freeCells = {};
    };
    const char* diagonal = R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [3]})";
    for (const auto& c : std::vector<Case>{
             {"the launch of the last daub", {0, 15}, diagonal, true},
             {"part of its path", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": [10], "jsdbdSeq": [3]})", true},
             {"a rocket placed, not launched", {0}, R"({"valid_pos": 0, "jsdbdPos": [4, 8], "jsdbdSeq": [1]})", false},
             {"to a marked cell in line the daub did not launch at",
              {0, 15},
              R"({"valid_pos": 0, "jsdbdPos": [4, 8], "jsdbdSeq": [1]})",
              false,
              {12}},
             {"after a daub during its flight", {0, 15, 3}, diagonal, true},
             {"from a rocket that blew up", {0, 6, 14}, diagonal, false},
             {"a cell off the path", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": [5, 6], "jsdbdSeq": [3]})", false},
             {"the wrong path type", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [1]})", false},
             {"a cell twice", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": [5, 5], "jsdbdSeq": [3]})", false},
             {"a marked cell", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [3]})", false, {5}},
             {"two path types", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": [5, 10], "jsdbdSeq": [3, 3]})", false},
             {"positions that are no list", {0, 15}, R"({"valid_pos": 0, "jsdbdPos": "5", "jsdbdSeq": [3]})", false},
         }) {
        auto card = dealtCard();
        for (int pos : c.freeCells)
            card.mark(pos);
        daub(card, c.daubs);
        const auto before = card.markCount();
        const auto refusal = RoomJudges::of(room()).judgeSpecialDaub(card, params(c.flight), RoomJudge::Context{});
        EXPECT_EQ(refusal.empty(), c.accepted) << c.what << ": " << refusal;
        if (!c.accepted) {
            EXPECT_EQ(card.markCount(), before) << c.what << ": nothing is marked";
        }
    }
    auto card = dealtCard();
    daub(card, {0, 15});
    ASSERT_TRUE(RoomJudges::of(room()).judgeSpecialDaub(card, params(diagonal), RoomJudge::Context{}).empty());
    EXPECT_TRUE(card.isMarked(5) && card.isMarked(10));
    daub(card, {1});
    EXPECT_FALSE(RoomJudges::of(room())
                     .judgeSpecialDaub(card, params(R"({"valid_pos": 0, "jsdbdPos": [4], "jsdbdSeq": [1]})"),
                                       RoomJudge::Context{})
                     .empty())
        << "the rocket has flown once";
}

TEST(RocketRoomJudge, AClaimNeedsAllSixteenCellsMarked) {
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    auto card = dealtCard();
    const auto claim = platform::Value::object();
    for (int pos = 0; pos < 15; ++pos)
        card.mark(pos);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, claim, RoomJudge::Context{}).empty());
    card.mark(15);
    EXPECT_TRUE(RoomJudges::of(room()).judgeClaim(card, claim, RoomJudge::Context{}).empty());
    card.winBingo(0);
    EXPECT_FALSE(
        RoomJudges::of(room()).judgeSave(card, params(R"({"pos": 3})"), RoomJudge::Context{.calledCount = 2}).empty())
        << "a won card is done";
}

}  // namespace
}  // namespace backend::rocketroomjudgetest
