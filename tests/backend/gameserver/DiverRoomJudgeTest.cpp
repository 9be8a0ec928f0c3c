#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Value.h"
#include "rules/special/DiverRoomRules.h"

namespace backend::diverroomjudgetest {
namespace {

using bingo::DiverRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_19");
}

ServerCard diverCard(const std::vector<int>& items, int start) {
    std::vector<int> numbers(DiverRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    card.setHiddenSets(items, {start});
    return card;
}

TEST(DiverRoomJudge, EveryCardIsDealtCoinsPearlsAndAStartRow) {
    ASSERT_EQ(room(), "rm_19");
    std::vector<int> numbers(DiverRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::mt19937 random(19);
    int pearls = 0;
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers);
        RoomJudges::of(room()).deal(card, random, 1);
        ASSERT_EQ(card.hidden1Set().size(), 20u);
        ASSERT_EQ(card.hidden2Set().size(), 1u);
        EXPECT_TRUE(DiverRoomRules::validRow(card.hidden2Set()[0]));
        for (int value : card.hidden1Set()) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, DiverRoomRules::PEARL);
            pearls += value == DiverRoomRules::PEARL;
        }
        const auto wire = card.toWire();
        EXPECT_EQ(wire.get("bhid_set1").length(), 20u);
        EXPECT_EQ(wire.get("bhid_set2").at(0).toInt(), card.hidden2Set()[0]);
    }
    EXPECT_GT(pearls, 0) << "some cells hide pearls";
    ServerCard other(0, std::vector<int>(25, 1));
    RoomJudges::of(room()).deal(other, random, 1);
    EXPECT_FALSE(other.hasHiddenSets()) << "a card of another shape gets no diver sets";
}

// A claim is judged by playing the card through the marks the server accepted, in their order;
// the client's own figures are not read.
TEST(DiverRoomJudge, AClaimHoldsOnlyOnceTheChestHoldsTheTarget) {
    std::vector<int> items(DiverRoomRules::CELLS, 1);
    items[3] = 3;                      // column 0, row 3
    items[6] = 4;                      // column 1, row 1
    items[1] = DiverRoomRules::PEARL;  // column 0, row 1
    auto card = diverCard(items, 0);
    const platform::Value forged = platform::Value::object();
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 5}).empty())
        << "nothing marked";
    card.mark(1);  // a pearl in row 1 while the diver is in row 0: it waits
    card.mark(3);  // 3 coins: he swims to row 3 and shoots them
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 5}).empty())
        << "3 coins of 5";
    card.mark(6);  // 4 coins: he swims to row 1 and shoots them, nearer than the pearl: 5 reached
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 5}), "");
    EXPECT_EQ(RoomJudges::of(room()).itemsWon(card, RoomJudge::Context{.roomTarget = 5}), 0)
        << "the pearl was still waiting";
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}).empty())
        << "no target, no claim";
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 50}).empty());
}

TEST(DiverRoomJudge, PearlsShotBeforeTheTargetAreWon) {
    std::vector<int> items(DiverRoomRules::CELLS, 1);
    items[15] = DiverRoomRules::PEARL;  // column 3, row 0: shot at once from row 0
    items[1] = 1;                       // column 0, row 1: one coin, one row down
    auto card = diverCard(items, 0);
    card.mark(15);
    card.mark(1);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, platform::Value::object(), RoomJudge::Context{.roomTarget = 1}),
              "");
    EXPECT_EQ(RoomJudges::of(room()).itemsWon(card, RoomJudge::Context{.roomTarget = 1}), 1);
}

TEST(DiverRoomJudge, TheRoomsTargetComesFromItsSettings) {
    const auto rooms = GameRoomSettings::fromSettingsXml(R"(<settings><rooms>
        <room id="19" config="cfg_rm_19"><sfs_infs><sfs_inf sfs_id="room_19_special" no_cols="4" no_rows="5"
          extra='{"req_coins":12}'/></sfs_infs></room>
        <room id="91" config="cfg_rm_19"><sfs_infs><sfs_inf sfs_id="room_91_special" no_cols="4" no_rows="5"/>
          </sfs_infs></room></rooms></settings>)");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].specialRoom, "rm_19");
    EXPECT_EQ(rooms[0].roomTarget, 12);
    EXPECT_EQ(rooms[1].roomTarget, -1) << "a missing req_coins refuses every claim";
}

}  // namespace
}  // namespace backend::diverroomjudgetest
