#include <gtest/gtest.h>

#include "bingo/roomextensions/tournament/type_1/TournamentSettings.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/support/RoomSettingsCheck.h"

namespace bingo::testing {
namespace {

// The room tests' settings name each shipped room's files as assets/settings/game_setup.xml does,
// so that a room's files renamed or moved there fail here and not in some test far off.
TEST(RoomTestSettings, EveryShippedRoomNamesTheShippedFilesAndCardSize) {
    EXPECT_EQ(RoomSettingsCheck::differences(RoomSettingsCheck::withPaths(kRoomSettingsXml, "")),
              std::vector<std::string>{});
    EXPECT_EQ(RoomSettingsCheck::differences(withTournamentRoom(kRoomSettingsXml)), std::vector<std::string>{});
}

// The check itself: a room's art, how-to-play page, card size and extra data set apart from the
// shipped settings are each told.
TEST(RoomTestSettings, TheCheckTellsEachKindOfDifference) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* told;
    };
    const Case cases[] = {
        {"another art library", R"(res_url="{src}/assets/art/rm_14.json" type="art"/>)",
         R"(res_url="{src}/assets/art/rm_19.json" type="art"/>)", "room_14_special: asset 241 is art/rm_19.json"},
        {"another how-to-play class", R"(className="SplRm19_HowToPlay")", R"(className="SplRm19_Tips")",
         "room_19_special: asset 1119 is art/rm_19.json SplRm19_Tips"},
        {"another card size", R"(sfs_id="room_21_special" no_cols="4")", R"(sfs_id="room_21_special" no_cols="5")",
         "room_21_special: no_cols 5, shipped 4"},
        {"other extra data", R"(extra='{"req_light":3}')", R"(extra='{"lights":3}')",
         "room_27_special: the extra data's keys differ"},
    };
    for (const auto& c : cases) {
        std::string xml = kRoomSettingsXml;
        const auto at = xml.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        xml.replace(at, std::string(c.from).size(), c.to);
        const auto told = RoomSettingsCheck::differences(RoomSettingsCheck::withPaths(xml, ""));
        ASSERT_EQ(told.size(), 1u) << c.name << ": " << ::testing::PrintToString(told);
        EXPECT_EQ(told[0].rfind(c.told, 0), 0u) << c.name << ": " << told[0];
    }
}

}  // namespace
}  // namespace bingo::testing
