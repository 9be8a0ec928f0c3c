/*
 * Checks the settings and locale readers against the sample documents in the source tree, so an
 * edit to those documents can fail a test here just as a change to the readers can. The fixture
 * parses both documents anew for each test, and the tests then ask for rooms, unlock levels,
 * assets, items, tips and texts by id. Edge cases of the tips use small documents written in the
 * test itself.
 */
#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "support/TestKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bingo/core/BingoConstants.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "platform/storage/FileIO.h"

using bingo::BingoSettingsXML;
using core::LocaleXML;
using platform::Value;
using platform::xml::XmlDocument;

namespace {

// Uses EXPECT because gtest's ASSERT works only in functions that return void. A file that cannot
// be read is reported with its path and then parsed as empty text.
std::shared_ptr<XmlDocument> load(const std::string& relative) {
    auto text = platform::storage::FileIO::read(std::string(BINGO_SOURCE_DIR) + "/assets/" + relative);
    EXPECT_TRUE(text) << relative;
    std::string error;
    auto doc = XmlDocument::parse(text ? *text : "", &error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

// The sample documents under assets/, as the loopback back end serves them.
class SampleDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        // The trace log is shared by the whole process. Its length before loading marks where this
        // test's lines begin, so errors logged by earlier tests do not count in reported().
        since = core::Log::logTraces().size();
        settings.initialize(*load("settings/game_setup.xml"), "http://127.0.0.1:8080/assets/");
        locale.initialize(*load("locale/en.xml"));
    }

    bool reported() const {
        return core::Log::logTraces().find("doesn't exist", since) != std::string::npos ||
               core::Log::logTraces().find("Error", since) != std::string::npos;
    }

    std::size_t since = 0;
    BingoSettingsXML settings;
    LocaleXML locale;
};

TEST_F(SampleDocuments, LoadWithoutAReport) {
    EXPECT_FALSE(reported()) << core::Log::logTraces().substr(since);
    EXPECT_TRUE(settings.initialized());
}

TEST_F(SampleDocuments, RoomsWithDefaultsAndDecodedFields) {
    Value rooms = settings.getRooms();
    // A lower bound, so that rooms can be added to the document without touching this test.
    EXPECT_GE(rooms.keys().size(), 6u);
    Value garden = settings.getRoomById("1");
    EXPECT_EQ(garden.get("name_id").toString(), "1001");
    EXPECT_EQ(locale.msg(garden.get("name_id").toString()), "Classic Garden");
    EXPECT_EQ(garden.get("build_version").toString(), "0") << "filled by the defaults section";
    // Repeated elements are reached by container, element name and then id, not by position.
    Value sfs = garden.get("sfs_infs").get("sfs_inf").get("1");
    EXPECT_EQ(sfs.get("no_cols").toString(), "5");
    EXPECT_EQ(sfs.get("xp").toString(), "1");
    Value cinfo = garden.get("cinfos").get("cinfo").get("1");
    EXPECT_TRUE(cinfo.get("level_info").isObject()) << "decoded by the json section";
    // level_info and itm_map are attributes holding JSON text; once decoded they can be walked
    // like any other value.
    EXPECT_EQ(cinfo.get("level_info").get("2").get("rwd_info").get("1").toInt(), 1000);
    EXPECT_EQ(cinfo.get("itm_map").get("3").toString(), "itm_3");
    EXPECT_EQ(settings.getRoomById("7").get("sfs_infs").get("sfs_inf").get("1").get("extra").get("walkers").toInt(), 2);
    // Looks the other way round: from the name of a game server room, held in a room's sfs_inf,
    // back to the room that contains it.
    EXPECT_EQ(settings.getRoomBySFSId("room_10_card4").get("id").toString(), "4");
    EXPECT_EQ(settings.getRoomBySFSId("room_7_special").get("config").toString(), "cfg_rm_07");
    // Asks has and not get, as the defaults section must not fill this field in: other code can
    // tell classic rooms by its absence.
    EXPECT_FALSE(settings.getRoomById("2").has("config")) << "classic rooms have no configuration";
}

TEST_F(SampleDocuments, UnlockLevelsAgainstTheLobbies) {
    Value lobbyIds = Value::array();
    Value lobbies = settings.getSettings("lobbys", "lobby");
    for (const auto& id : lobbies.keys()) {
        // lobby_info is read as JSON text, a list of game server room names such as
        // "room_26_card4", so it is decoded here.
        Value list = core::JsonHelpers::jsonObject(lobbies.get(id).get("lobby_info").toString());
        for (const auto& roomId : list.elements())
            lobbyIds.push(roomId);
    }
    // The carnival collection's room opens at no level.
    lobbyIds.push(Value("room_26_card4"));
    // Hands over the rooms that the lobbies show; the unlock queries below are asked only after
    // it.
    settings.setLobbies(testkeys::Keys::model(), lobbyIds);
    // The order of the result counts too and is not numeric: level 5 gives 7, 25, 20.
    EXPECT_EQ(settings.getUnlockingRooms(3), (std::vector<std::string>{"2", "24"}));
    EXPECT_EQ(settings.getUnlockingRooms(5), (std::vector<std::string>{"7", "25", "20"}));
    EXPECT_EQ(settings.getNextUnlockingRooms(6),
              (std::vector<std::string>{"4", "8", "13", "11", "14", "19", "21", "22", "23", "15", "18", "6", "17", "27",
                                        "28", "12"}));
    // Room 20 is the last one listed for level 5 and is still the answer at level 9. Level 0 gives
    // room 1 and not null.
    EXPECT_EQ(settings.getLastUnlockedRoom(9).toString(), "20");
    EXPECT_EQ(settings.getLastUnlockedRoom(0).toString(), "1");
    EXPECT_TRUE(settings.getNextUnlockingRooms(100).empty());
    // At -5 a plain "higher than the player's level" would let in a room marked with, say, -1.
    // Room 26 was added to the lobby ids above so that this case is really put to the test.
    auto upcoming = settings.getNextUnlockingRooms(-5);
    EXPECT_EQ(std::count(upcoming.begin(), upcoming.end(), "26"), 0) << "a negative unlock level never unlocks";
}

TEST_F(SampleDocuments, AssetsVersionsSoundsLevelsItemsAndShares) {
    EXPECT_EQ(settings.getAssetById("11").get("res_url").toString(), "art/lobby_background.json");
    // Versions are found by the relative address exactly as the document writes it, without the
    // base address that getAbsUrl puts in front.
    EXPECT_EQ(settings.getAssetVersionByUrl("art/lobby_background.json"), 3);
    EXPECT_EQ(settings.getAssetVersionByUrl("fnal/fcc858a0e9573c55e3c25130b9383b57.json"), 4) << "rooms/rm_07.json";
    EXPECT_EQ(settings.getAssetVersionByUrl("art/hud.json"), 1);
    EXPECT_EQ(settings.getAbsUrl("art/lobby.json"), "http://127.0.0.1:8080/assets/art/lobby.json");

    EXPECT_EQ(settings.getSound("snd_bg_lobby").get("sound_type").toString(), "BG");
    EXPECT_EQ(settings.getSound("snd_daub").get("volume").toString(), "100") << "sound defaults";
    // An unknown id gives null, here as for levels, and not an empty object.
    EXPECT_TRUE(settings.getSound("none").isNull());

    EXPECT_EQ(settings.getLevels().keys().size(), 10u);
    EXPECT_EQ(settings.getLevel(3).get("rwd_info").get("3").toInt(), 1);
    EXPECT_TRUE(settings.getLevel(99).isNull());

    EXPECT_EQ(settings.getItemById("10").get("ast_id").toString(), "ast_item_shell");
    EXPECT_EQ(settings.getItemById("11").get("ast_id").toString(), "ast_item_generic");
    // The result is keyed by item id, so its keys show which four of the six items are of this
    // type.
    EXPECT_EQ(settings.getItemByType("1").keys(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(settings.getItems().keys().size(), 6u);

    Value share = settings.getViralById("gift_chips");
    EXPECT_EQ(share.get("type").toString(), "3");
    EXPECT_TRUE(share.get("data").isString()) << "share data stays JSON text for its reader";
    EXPECT_EQ(settings.getMasterInfo("max_cards").toString(), "4");
    EXPECT_DOUBLE_EQ(settings.getAppDataNumber("card_price"), 50);

    // The general way in: section, element name and id, for sections read here without a getter of
    // their own.
    EXPECT_EQ(settings.getSettings("rewards", "reward", "1").get("name_id").toString(), "3001");
    EXPECT_EQ(settings.getSettings("patterns", "pattern", "3").get("patterns").toString(), "0,6,12,18,24");
    EXPECT_EQ(settings.getSettings("fonts", "font", "2").get("name").toString(), "DejaVu Sans Bold");
}

TEST_F(SampleDocuments, LocaleInfoAndFonts) {
    EXPECT_EQ(locale.locale(), "EN");
    Value fonts = locale.getLocaleInfo("font");
    ASSERT_TRUE(fonts.isObject());
    EXPECT_EQ(fonts.get("chat").toString(), "3");
    EXPECT_EQ(locale.msg("191"), "Chat - %nm%");
}

// The chat title, the room panel's logo and the level-up popup name a room by these; the lobby's
// prompt for rooms of a newer build shows 232-234.
TEST_F(SampleDocuments, EveryRoomHasItsNameAndLogoAndTheUpdatePromptItsTexts) {
    Value rooms = settings.getRooms();
    for (const auto& id : rooms.keys()) {
        const Value room = rooms.get(id);
        EXPECT_FALSE(locale.msg(room.get("name_id").toString()).empty()) << "room " << id << " has no name";
        if (room.has("config")) {
            // Only rooms with a configuration need a logo; classic rooms are let off.
            EXPECT_FALSE(room.get("pro_icn_id").isNullish()) << "room " << id << " has no logo";
        }
    }
    for (const char* id : {"232", "233", "234"})
        EXPECT_FALSE(locale.msg(id).empty()) << "update prompt text " << id;
}

TEST_F(SampleDocuments, TipsFitTheLevel) {
    // The seed makes the draws the same on every run. Comparing the whole set shows two things at
    // once: both fitting tips do turn up, and no other does.
    settings.seedRandom(7);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(settings.getTip(4).get("id").toString());
    EXPECT_EQ(seen, (std::set<std::string>{"2", "3"}));
    // The second argument names a tip to leave out. Of the two that fit level 4, leaving out "3"
    // must give "2" each time.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(settings.getTip(4, "3").get("id").toString(), "2");
    EXPECT_TRUE(settings.getTip(0).isNull());
    // rfind with position 0 looks at the start only, so this asks whether the text begins with
    // "Tip:".
    EXPECT_EQ(locale.msg(settings.getTip(30).get("text_id").toString()).rfind("Tip:", 0), 0u);
}

// Despite the gt and lt in their names the bounds belong to the range: 3 to 5 fits levels 3, 4 and
// 5 but not 2 or 6. Tip b has no upper bound, yet it does not fit every level from -3 up: it is
// given at 0, while 2 and 6 get nothing.
TEST(BingoSettingsXMLTips, BoundsAreInclusiveAndAbsentBoundsReadAsZero) {
    auto doc = XmlDocument::parse(R"(<s><tips>
        <tip id="a" req_level_gt="3" req_level_lt="5"/>
        <tip id="b" req_level_gt="-3"/>
      </tips></s>)");
    BingoSettingsXML settings;
    settings.initialize(*doc, "");
    for (int level : {3, 4, 5})
        EXPECT_EQ(settings.getTip(level).get("id").toString(), "a") << level;
    for (int level : {2, 6})
        EXPECT_TRUE(settings.getTip(level).isNull()) << level;
    EXPECT_EQ(settings.getTip(0).get("id").toString(), "b") << "no upper bound gives the pair (lower, 1)";
    // Tip a is the only one for level 4; with it left out the answer is null and not a repeat.
    EXPECT_TRUE(settings.getTip(4, "a").isNull());

    // A document without a tips section still loads, and asking for a tip gives null.
    BingoSettingsXML noTips;
    noTips.initialize(*XmlDocument::parse("<s/>"), "");
    EXPECT_TRUE(noTips.getTip(1).isNull());
}

TEST(BingoConstants, FontKeysAndRoomBuildVersion) {
    // STREQ compares the characters; EQ on C strings would compare addresses.
    EXPECT_STREQ(bingo::BingoConstants::FONT_CHAT, "FONT_CHAT");
    EXPECT_FALSE(bingo::BingoConstants::UI_SCALE_ENABLED);
    EXPECT_EQ(bingo::BingoConstants::BUILD_VERSION_FOR_ROOMS, 0);
}

TEST_F(SampleDocuments, OfflineModesAssetResolvesToTheShippedDocument) {
    Value asset = settings.getAssetById("200");
    ASSERT_TRUE(asset.isContainer());
    EXPECT_EQ(settings.getAbsUrl(asset.get("res_url").toString()),
              "http://127.0.0.1:8080/assets/fnal/7215b09f46c0ccc164c0b008fb113794.json");
    // The same relative path serves under the base address and in the assets folder, so reading
    // the file shows that the address above leads to a document that is there.
    EXPECT_TRUE(
        platform::storage::FileIO::read(std::string(BINGO_SOURCE_DIR) + "/assets/" + asset.get("res_url").toString()));
}

}  // namespace
