/*
 * Checks the judge of the room configured by "cfg_rm_22": the colours it deals, its verdict on
 * claims and the gift it pays. A colour's string is lit by the first marked cell of that colour,
 * and a claim holds when enough strings are lit for the room's target. The order of the marks
 * matters as well, because the centre wins the gift only if it was daubed before the target was
 * reached. The last test checks that the target comes from the room's settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Value.h"
#include "rules/special/LightsRoomRules.h"

namespace backend::lightsroomjudgetest {
namespace {

using bingo::LightsRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_22");
}

std::vector<int> numbers() {
    std::vector<int> out(LightsRoomRules::CELLS);
    std::iota(out.begin(), out.end(), 1);
    return out;
}

// Cells 0, 1 blue, 5 green, 10 pink, 15 yellow; the rest none.
ServerCard lightsCard(const std::vector<int>& marks) {
    std::vector<int> colors(LightsRoomRules::CELLS, LightsRoomRules::NO_COLOR);
    // Two cells share blue so that a case can mark both and still light only one string.
    colors[0] = colors[1] = LightsRoomRules::COLOR_BLUE;
    colors[5] = LightsRoomRules::COLOR_GREEN;
    colors[10] = LightsRoomRules::COLOR_PINK;
    colors[15] = LightsRoomRules::COLOR_YELLOW;
    ServerCard card(0, numbers());
    card.setHiddenSets(colors, std::vector<int>(LightsRoomRules::CELLS, 0));
    // Marks are made in the order given, which decides whether the centre came before or after the
    // target.
    for (int pos : marks)
        card.mark(pos);
    return card;
}

TEST(LightsRoomJudge, EveryCardIsDealtThreeCellsOfEachColourAndAPlainCentre) {
    ASSERT_EQ(room(), "rm_22");
    std::mt19937 random(22);
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers());
        RoomJudges::of(room()).deal(card, random, 1);
        ASSERT_EQ(card.hidden1Set().size(), 25u);
        std::map<int, int> counts;
        for (int value : card.hidden1Set())
            ++counts[value];
        for (int color = 1; color <= 4; ++color)
            EXPECT_EQ(counts[color], 3) << "colour " << color;
        // Four colours with three cells each take 12 of the 25 cells and leave 13 without a
        // colour, the centre among them.
        EXPECT_EQ(counts[LightsRoomRules::NO_COLOR], 13);
        EXPECT_EQ(card.hidden1(LightsRoomRules::CENTRE), LightsRoomRules::NO_COLOR);
        EXPECT_EQ(card.toWire().get("bhid_set1").length(), 25u);
    }
    ServerCard other(0, std::vector<int>(20, 1));
    RoomJudges::of(room()).deal(other, random, 1);
    EXPECT_FALSE(other.hasHiddenSets()) << "a card of another shape gets no colours";
}

// The marks are listed in daubing order and the target goes into the judge's context. The gift
// count is compared only where the claim holds.
struct ClaimCase {
    const char* what;
    std::vector<int> marks;
    int target;
    bool holds;
    int gifts;
};

// Judged on the marks the server accepted, whatever the claim says.
TEST(LightsRoomJudge, AClaimHoldsOnceTheAcceptedMarksLightTheTarget) {
    // With target 3, the marks {12, 0, 5, 10} have the centre daubed before the third string
    // lights at 10, so the gift is won. In {0, 5, 10, 12} the third string is lit before 12 comes,
    // so there is none.
    const std::vector<ClaimCase> cases = {
        {"nothing marked", {}, 3, false, 0},
        {"two cells of one colour are one string", {0, 1, 5}, 3, false, 0},
        {"three strings", {0, 5, 10}, 3, true, 0},
        {"the centre daubed on the way wins the gift", {12, 0, 5, 10}, 3, true, 1},
        {"the centre after the target wins nothing", {0, 5, 10, 12}, 3, true, 0},
        {"four colours never make five", {0, 5, 10, 15, 12}, 5, false, 0},
        {"settings without a target refuse the first mark", {20}, 0, false, 0},
        {"settings without a target refuse every string", {0, 5, 10, 15, 12}, 0, false, 0},
    };
    auto forged = platform::Value::object();
    forged.set("lit", 4);
    // Claims a gift in every case, so the cases that expect none show that the claim's own figure
    // is not used.
    forged.set("gift", 1);
    ASSERT_TRUE(RoomJudges::of(room()).judgesClaims());
    for (const auto& c : cases) {
        auto card = lightsCard(c.marks);
        EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = c.target}).empty(),
                  c.holds)
            << c.what;
        if (!c.holds) continue;
        EXPECT_EQ(RoomJudges::of(room()).itemsWon(card, RoomJudge::Context{.roomTarget = c.target}), c.gifts) << c.what;
        // Accepting the claim records the gift on the card, where the wire form then shows it as
        // item_id.
        RoomJudges::of(room()).claimAccepted(card, forged, RoomJudge::Context{.roomTarget = c.target});
        EXPECT_EQ(card.toWire().get("item_id").toInt(), c.gifts) << c.what << ": a joined card carries its gift";
    }
    ServerCard plain(0, numbers());
    // This card never had colours set and the target is 0. Zero lit strings must not pass as
    // having reached a target of zero.
    plain.mark(0);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(plain, forged, RoomJudge::Context{.roomTarget = 0}).empty())
        << "a card dealt no colours";
}

TEST(LightsRoomJudge, TheRoomsTargetComesFromItsSettings) {
    const auto rooms = GameRoomSettings::fromSettingsXml(R"(<settings><rooms>
        <room id="27" config="cfg_rm_22"><sfs_infs><sfs_inf sfs_id="room_27_special" extra='{"req_light":3}'/>
          </sfs_infs></room>
        <room id="92" config="cfg_rm_22"><sfs_infs><sfs_inf sfs_id="room_92_special"/></sfs_infs></room>
        </rooms></settings>)");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].specialRoom, "rm_22");
    EXPECT_EQ(rooms[0].roomTarget, 3);
    // The second room has no extra attribute at all, which reads as 0. The cases with target 0
    // above show that such a room refuses claims.
    EXPECT_EQ(rooms[1].roomTarget, 0) << "a missing req_light: every claim is refused";
}

}  // namespace
}  // namespace backend::lightsroomjudgetest
