#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Value.h"
#include "rules/special/NutRoomRules.h"

namespace backend::nutroomjudgetest {
namespace {

using bingo::NutRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_21");
}

std::vector<int> numbers() {
    std::vector<int> out(NutRoomRules::CELLS);
    std::iota(out.begin(), out.end(), 1);
    return out;
}

// Kinds and stages of the five columns, the rest of the hidden sets 0.
ServerCard nutCard(const std::vector<int>& kinds, const std::vector<int>& stages) {
    ServerCard card(0, numbers());
    std::vector<int> set1(NutRoomRules::CELLS, 0), set2(NutRoomRules::CELLS, 0);
    std::copy(kinds.begin(), kinds.end(), set1.begin());
    std::copy(stages.begin(), stages.end(), set2.begin());
    card.setHiddenSets(set1, set2);
    return card;
}

TEST(NutRoomJudge, EveryCardIsDealtANutPerColumn) {
    ASSERT_EQ(room(), "rm_21");
    std::mt19937 random(21);
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers());
        RoomJudges::of(room()).deal(card, random, 1);
        ASSERT_EQ(card.hidden1Set().size(), static_cast<std::size_t>(NutRoomRules::CELLS));
        ASSERT_EQ(card.hidden2Set().size(), static_cast<std::size_t>(NutRoomRules::CELLS));
        const std::vector<int> kinds(card.hidden1Set().begin(), card.hidden1Set().begin() + NutRoomRules::COLUMNS);
        const std::vector<int> stages(card.hidden2Set().begin(), card.hidden2Set().begin() + NutRoomRules::COLUMNS);
        EXPECT_TRUE(NutRoomRules::validNuts(kinds, stages));
        EXPECT_EQ(card.toWire().get("bhid_set1").length(), static_cast<std::size_t>(NutRoomRules::CELLS));
    }
    ServerCard other(0, std::vector<int>(25, 1));
    RoomJudges::of(room()).deal(other, random, 1);
    EXPECT_FALSE(other.hasHiddenSets()) << "a card of another shape gets no nuts";
}

// A claim is judged by playing the card through the marks the server accepted; a forged claim
// (the client saying it collected) is refused, and so is a nut counted twice.
TEST(NutRoomJudge, AClaimHoldsOnlyOnceTheMarksCollectTheTarget) {
    auto card = nutCard({2, 4, 1, 5, 3}, {3, 0, 2, 0, 0});
    const platform::Value forged = platform::Value::object();
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}),
              "the card has not collected the room's nuts");
    card.mark(0);  // column 0 at stage 3: its almond opens
    card.mark(1);  // the same column again: nothing more
    card.mark(2);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}),
              "the card has not collected the room's nuts")
        << "one nut, however often its column is marked";
    card.mark(8);  // column 2 at stage 2
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}).empty());
    card.mark(9);  // its acorn opens: two nuts
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}), "");
    EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{.roomTarget = 2}), "2") << "the first nut's kind";
    EXPECT_EQ(RoomJudges::of(room()).itemsWon(card, RoomJudge::Context{.roomTarget = 2}), 1);
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}),
              "the room's settings give no nut target");
    auto plain = nutCard({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(plain, forged, RoomJudge::Context{.roomTarget = 2}),
              "the card is no nut card");
}

TEST(NutRoomJudge, TheRoomsTargetComesFromItsSettings) {
    const auto rooms = GameRoomSettings::fromSettingsXml(R"(<settings><rooms>
        <room id="23" config="cfg_rm_21"><sfs_infs><sfs_inf sfs_id="room_23_special" no_cols="5" no_rows="4"
          extra='{"req_nut":3}'/></sfs_infs></room>
        <room id="93" config="cfg_rm_21"><sfs_infs><sfs_inf sfs_id="room_93_special" no_cols="5" no_rows="4"/>
          </sfs_infs></room></rooms></settings>)");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].specialRoom, "rm_21");
    EXPECT_EQ(rooms[0].roomTarget, 3);
    EXPECT_EQ(rooms[1].roomTarget, -1) << "a missing req_nut refuses every claim";
}

}  // namespace
}  // namespace backend::nutroomjudgetest
