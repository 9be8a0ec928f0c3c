/*
 * Checks the judge of the room configured by "cfg_rm_13". The dealt hidden set gives the size of
 * each cup, marks on the card fill the cups, and a claim holds once enough cups are full for the
 * room's target. The second test checks how that target is read from the settings.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "rules/special/IceCreamRules.h"

namespace backend::icecreamroomjudgetest {
namespace {

using bingo::IceCreamRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_13");
}

TEST(IceCreamRoomJudge, ACardIsDealtItsCupsAndItsClaimIsJudgedByTheServersMarks) {
    ASSERT_EQ(room(), "rm_13");
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(9);
    RoomJudges::of(room()).deal(card, random, 1);
    const auto sizes = IceCreamRules::cupSizes(card.hidden1Set());
    // The sizes are optional, so they must be present before the loops below read through them.
    ASSERT_TRUE(sizes);
    EXPECT_EQ(card.toWire().get("bhid_set1").length(), 25u);

    const platform::Value forged = platform::Value::object();
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 3}).empty())
        << "nothing marked";
    // Fill cups 0 and 1 on the server's record.
    for (int cup : {0, 1})
        for (int row = 0; row < (*sizes)[static_cast<std::size_t>(cup)]; ++row)
            card.mark(cup * 5 + row);
    // A cup is a column filled from its row 0. Cup 1 starts at position 5, so with a size of 3 it
    // is full once 5, 6 and 7 are marked. The loops above filled two cups exactly, one short of
    // this target.
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 3}),
              "2 of 3 cups are full");
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = 2}), "");
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}),
              "the room's settings give no cone target")
        << "a room without req_cone refuses every claim";
    // Pay follows the full cups alone: the context has no target here, yet both cups count.
    EXPECT_EQ(RoomJudges::of(room()).itemsWon(card, RoomJudge::Context{}), 2) << "a scoop for each full cup";
}

TEST(IceCreamRoomJudge, TheTargetIsReadFromTheRoomsSettings) {
    const char* xml = R"(<settings><rooms>
    <room id="17" config="cfg_rm_13"><sfs_infs><sfs_inf id="1" sfs_id="cups" extra='{"req_cone":4}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns></room>
    <room id="18" config="cfg_rm_13"><sfs_infs><sfs_inf id="1" sfs_id="bad" extra='{"req_cone":"x"}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns></room>
  </rooms></settings>)";
    const auto rooms = GameRoomSettings::fromSettingsXml(xml);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].specialRoom, "rm_13");
    EXPECT_EQ(rooms[0].roomTarget, 4);
    // The text "x" is no number. The room stays in the list and gets -1 as its target.
    EXPECT_EQ(rooms[1].roomTarget, -1);
}

}  // namespace
}  // namespace backend::icecreamroomjudgetest
