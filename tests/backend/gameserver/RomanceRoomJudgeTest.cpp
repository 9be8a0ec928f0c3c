/*
 * Checks how the romance room gets from its settings to a verdict on a claim. The step count links
 * the stages: GameRoomSettings reads it into figureSteps, the judge receives it through its
 * Context, and -1 stands for no usable value. A verdict is a text, empty when the claim is
 * accepted. The first test reads the shipped assets from the source tree; the others build their
 * input in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"
#include "rules/special/RomanceRoomRules.h"

namespace backend::romanceroomjudgetest {
namespace {

using bingo::RomanceRoomRules;
using platform::Value;

std::string file(const std::string& path) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped room: judged by its figures, with the steps its settings give, which are the steps
// the packaged room configuration walks the figures by.
TEST(RomanceRoomJudgeTest, TheShippedRoomIsJudgedByTheStepsItsConfigurationWalks) {
    const auto rooms = GameRoomSettings::fromSettingsXml(file("assets/settings/game_setup.xml"));
    const auto room =
        std::find_if(rooms.begin(), rooms.end(), [](const auto& r) { return r.sfsId == "room_24_special"; });
    ASSERT_NE(room, rooms.end());
    EXPECT_EQ(room->specialRoom, RomanceRoomRules::ROOM);
    EXPECT_TRUE(RoomJudges::of(room->specialRoom).judgesClaims());
    EXPECT_EQ(room->cols * room->rows, RomanceRoomRules::CELLS);
    const auto config = platform::Json::parseOr(file("assets/rooms/romance_2014.json"), Value(nullptr));
    EXPECT_EQ(room->figureSteps, RomanceRoomRules::target(config));
    // The comparison above would also hold if both sides gave the same wrong value, so the number
    // itself is pinned too.
    EXPECT_EQ(room->figureSteps, 4);
}

// The server's own marks decide; what the claim says it marked does not count.
TEST(RomanceRoomJudgeTest, ClaimsAreRefusedUntilBothFiguresHaveArrivedOnTheServersMarks) {
    auto claim = Value::object();
    claim.set("cid", 0);
    // The claim lists a winning set and stays the same for every case, so a refusal can only come
    // from the card or the steps.
    claim.set("jsdbdSeq", Value::array({0, 2, 5, 7, 1, 3, 4, 6}));
    // The first two cases both have eight marks and differ only in 8 standing in for 6, so the
    // number of marks alone does not decide. With one step per figure, the two marks 0 and 1 are
    // enough.
    const struct {
        std::vector<int> marked;
        int cells;
        int steps;
        const char* refusal;
    } cases[] = {
        {{0, 2, 5, 7, 1, 3, 4, 6}, 20, 4, ""},
        {{0, 2, 5, 7, 8, 1, 3, 4}, 20, 4, "the figures have not both arrived"},
        {{0, 2, 5, 7, 8, 10, 13, 15}, 20, 4, "the figures have not both arrived"},
        {{}, 20, 4, "the figures have not both arrived"},
        {{0, 1}, 20, 1, ""},
        {{0, 2, 5, 7, 1, 3, 4, 6}, 20, -1, "the room's settings give no steps per figure"},
        {{0, 2, 5, 7, 1, 3, 4, 6}, 25, 4, "the card is no romance card"},
    };
    for (const auto& c : cases) {
        std::vector<int> numbers(static_cast<std::size_t>(c.cells));
        std::iota(numbers.begin(), numbers.end(), 1);
        ServerCard card(0, numbers);
        for (int pos : c.marked)
            card.mark(pos);
        EXPECT_EQ(
            RoomJudges::of(RomanceRoomRules::ROOM).judgeClaim(card, claim, RoomJudge::Context{.figureSteps = c.steps}),
            c.refusal)
            << c.marked.size() << " marks, " << c.steps << " steps";
    }
}

TEST(RomanceRoomJudgeTest, SettingsWithoutUsableStepsGiveNone) {
    // In turn: no text, no key, a value that is no number, and a number too large to use.
    for (const char* extra : {"", R"({})", R"({"daubsPerCharacter":"x"})", R"({"daubsPerCharacter":12})"}) {
        // The attribute is in single quotes so that the JSON's double quotes need no escaping.
        const std::string xml = std::string(R"(<settings><rooms><room id="24" config="cfg_romance_2014">)") +
                                R"(<sfs_infs><sfs_inf id="1" sfs_id="r" no_cols="5" no_rows="4" extra=')" + extra +
                                R"('/></sfs_infs></room></rooms></settings>)";
        const auto rooms = GameRoomSettings::fromSettingsXml(xml);
        ASSERT_EQ(rooms.size(), 1u) << extra;
        EXPECT_EQ(rooms[0].figureSteps, -1) << extra;
    }
}

}  // namespace
}  // namespace backend::romanceroomjudgetest
