/*
 * Checks that the room settings, the packages named by the room configurations and the registry in
 * RoomJudges agree with each other. One test derives the expected names from the configuration
 * assets, the next compares the parsed rooms with a fixed table, and the last covers the judge
 * used by rooms without a theme. The settings and assets are read from the source tree, so a
 * change to them can fail these tests without any change in code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include <pugixml.hpp>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"

namespace backend {
namespace {

// The trailing dot matters: what follows this prefix is taken as the room's name, as it stands.
constexpr const char* THEMED_PACKAGE = "com.torvik.bingo.roomextensions.special.";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string settingsXml() {
    return readFile(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
}

// The package a room config asset names; the asset's first line is a comment.
std::string packageOf(const pugi::xml_node& root, const std::string& configAssetId) {
    const auto asset = root.child("assets").find_child_by_attribute("asset", "id", configAssetId.c_str());
    if (!asset) return {};
    auto text = readFile(std::string(BINGO_SOURCE_DIR) + "/assets/" + asset.attribute("res_url").as_string());
    // Only one leading comment line is dropped. The erase stops before the line break, which JSON
    // skips as white space.
    if (text.rfind("//", 0) == 0) text.erase(0, text.find('\n'));
    return platform::Json::parseOr(text, platform::Value::object()).get("package").stringValue();
}

// Every room of the settings whose config names a themed package has its own judge, found by
// the config and by the package's room.
TEST(RoomJudges, EveryThemedRoomOfTheSettingsHasItsJudge) {
    const auto xml = settingsXml();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    const auto root = doc.document_element();
    // Counts the themed rooms met, since a loop that found none would otherwise pass without
    // checking a judge.
    int themed = 0;
    for (const auto& room : root.child("rooms").children("room")) {
        const std::string config = room.attribute("config").as_string();
        const auto package = packageOf(root, config);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (package.rfind(THEMED_PACKAGE, 0) != 0) {
            EXPECT_EQ(RoomJudges::roomOf(config), "") << config << " names no themed package: " << package;
            continue;
        }
        ++themed;
        // A package ending in "special.rm_14" leaves "rm_14", the name under which both lookups
        // below must know the room.
        const auto name = package.substr(std::string(THEMED_PACKAGE).size());
        EXPECT_EQ(RoomJudges::roomOf(config), name) << config;
        EXPECT_NE(RoomJudges::find(name), nullptr) << "no judge for " << name;
    }
    EXPECT_GT(themed, 0) << "the settings' themed rooms were not found";
    EXPECT_EQ(RoomJudges::find(""), nullptr);
    EXPECT_EQ(RoomJudges::roomOf("cfg_unknown"), "");
}

TEST(RoomJudges, TheSettingsRoomsAreJudgedAsTheirConfigurationsSay) {
    const auto rooms = GameRoomSettings::fromSettingsXml(settingsXml());
    // The numbers in the two names need not agree: room_13_special is judged as rm_03. A themed
    // room added to the settings needs an entry here, because the loop expects an empty name for a
    // room it does not find.
    const std::map<std::string, std::string> special = {
        {"room_7_special", "rm_07"},      {"room_13_special", "rm_03"},        {"room_8_special", "rm_08"},
        {"room_9_special", "rm_09"},      {"room_11_special", "rm_11"},        {"room_14_special", "rm_14"},
        {"room_15_special", "rm_15"},     {"room_18_special", "rm_18"},        {"room_19_special", "rm_19"},
        {"room_21_special", "rm_20"},     {"room_24_special", "romance_2014"}, {"room_16_special", "rm_04"},
        {"room_6_special", "rm_06"},      {"room_5_special", "rm_05"},         {"room_17_special", "rm_13"},
        {"room_25_special", "xmas_2014"}, {"room_22_special", "rm_17"},        {"room_27_special", "rm_22"},
        {"room_28_special", "rm_16"},     {"room_23_special", "rm_21"}};
    // Shows that the settings were really read; with an empty list the loop below would check
    // nothing.
    ASSERT_TRUE(std::any_of(rooms.begin(), rooms.end(), [](const auto& r) { return r.sfsId == "room_7_special"; }));
    for (const auto& room : rooms) {
        const auto it = special.find(room.sfsId);
        EXPECT_EQ(room.specialRoom, it == special.end() ? std::string() : it->second) << room.sfsId;
    }
}

// A room without its own judge plays by the patterns and takes no special messages.
TEST(RoomJudges, APlainRoomIsJudgedByItsPatterns) {
    // An empty name yields a usable judge here, whereas find("") gives a null pointer.
    const auto& plain = RoomJudges::of("");
    ServerCard card(0, std::vector<int>(25, 1));
    card.mark(0);
    EXPECT_FALSE(plain.judgesClaims());
    EXPECT_FALSE(plain.dealsByCollectionLevel());
    std::mt19937 random(1);
    plain.deal(card, random, 1);
    // Dealing must add no hidden sets to a plain card.
    EXPECT_FALSE(card.hasHiddenSets());
    const auto params = platform::Value::object();
    // A text that is not empty is a refusal, so both special messages are turned down.
    EXPECT_FALSE(plain.judgeSpecialDaub(card, params, {}).empty());
    EXPECT_FALSE(plain.judgeSave(card, params, {}).empty());
    EXPECT_EQ(plain.itemOf(card, {}), "");
    EXPECT_EQ(plain.itemsWon(card, {}), 1);
    // Compared as JSON text, so the plain judge may neither add to the card's own wire form nor
    // leave anything out.
    EXPECT_EQ(platform::Json::stringify(plain.wire(card)), platform::Json::stringify(card.toWire()));
}

}  // namespace
}  // namespace backend
