/*
 * Holds the packaged room configuration files to the form rooms expect, working straight from the
 * assets folder of the source tree without entering a room. Each test loads the settings document,
 * looks a configuration up by its asset id, turns the asset's res_url into a path and parses that
 * file as JSON. The first test walks a fixed list of ids; the second starts from the rooms in the
 * settings and makes each room's model class to find those with the four-column layout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomFourColumnModel.h"
#include "platform/mvc/ClassRegistry.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {
namespace {

using platform::Value;

// A path that cannot be opened gives an empty string and no error, so a missing configuration file
// is noticed only when the parsed result is checked.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every room configuration the settings document names is a file of the form rooms read: a
// package of the room extensions, class keys of the room model's class map, art as a list.
TEST(PackagedRoomConfigurationsTest, EachConfigurationAssetParsesToTheRoomConfigurationForm) {
    const std::string assets = std::string(BINGO_SOURCE_DIR) + "/assets/";
    BingoSettingsXML settings;
    settings.initialize(*platform::xml::XmlDocument::parse(readFile(assets + "settings/game_setup.xml")), assets);
    // The room model's own key is put in by hand, next to the keys of the default class map; the
    // set absorbs it if it is in both.
    std::set<std::string> keys = {RoomModel::CLASS_ROOM_MODEL};
    for (const auto& [key, name] : RoomModel::defaultClassNames())
        keys.insert(key);
    // The list is fixed, so a configuration newly named in the settings is not held to this form
    // until its id is added here.
    const std::vector<std::string> ids = {"cfg_rm_03", "cfg_rm_04",        "cfg_rm_05",     "cfg_rm_06",
                                          "cfg_rm_07", "cfg_rm_08",        "cfg_rm_09",     "cfg_rm_11",
                                          "cfg_rm_12", "cfg_romance_2014", "cfg_xmas_2014", "cfg_tournament"};
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        const auto asset = settings.getAssetById(id);
        // A failed assertion leaves the whole test, ids still to come included; the expectations
        // further down let the loop go on.
        ASSERT_TRUE(asset.isObject());
        std::string error;
        const auto config =
            platform::Json::parse(readFile(settings.getAbsUrl(asset.get("res_url").toString())), &error);
        ASSERT_TRUE(config && config->isObject()) << error;
        // A search from the back that starts at position 0 can match only there, so a result of 0
        // means the package begins with this prefix.
        EXPECT_EQ(config->get("package").toString().rfind("com.torvik.bingo.roomextensions.", 0), 0u);
        const auto classes = config->get("classes");
        ASSERT_TRUE(classes.isObject());
        for (const auto& key : classes.keys())
            EXPECT_EQ(keys.count(key), 1u) << key;
        EXPECT_TRUE(classes.has(RoomModel::CLASS_ROOM_MODEL));
        ASSERT_TRUE(config->get("assets").isArray());
        for (const auto& entry : config->get("assets").elements()) {
            EXPECT_FALSE(entry.get("id").toString().empty());
            EXPECT_TRUE(entry.get("linkages").isArray());
        }
        // Only the entries are checked here; unlike "assets" above, neither list has to be an
        // array itself.
        for (const char* list : {"models", "viewMediators"}) {
            for (const auto& entry : config->get(list).elements())
                EXPECT_TRUE(entry.isArray()) << list;
        }
    }
}

// A room played over 1-60 lays its chart out in four columns; over the 75-number chart's art its
// discs would stand on the wrong numbers, beside a fifth column that is never called.
TEST(PackagedRoomConfigurationsTest, RoomsOverSixtyNumbersShowTheSixtyNumberChart) {
    const std::string assets = std::string(BINGO_SOURCE_DIR) + "/assets/";
    BingoSettingsXML settings;
    settings.initialize(*platform::xml::XmlDocument::parse(readFile(assets + "settings/game_setup.xml")), assets);
    const Value rooms = settings.getRooms();
    int sixty = 0;
    for (const auto& id : rooms.keys()) {
        const Value configName = rooms.get(id).get("config");
        if (configName.isNullish()) continue;
        const std::string configId = configName.toString();
        SCOPED_TRACE(configId);
        const auto asset = settings.getAssetById(configId);
        ASSERT_TRUE(asset.isObject());
        const auto config = platform::Json::parse(readFile(settings.getAbsUrl(asset.get("res_url").toString())));
        ASSERT_TRUE(config && config->isObject());
        // The registry is asked by full name, so package and class are joined as package::Class.
        const std::string model = config->get("package").toString() +
                                  "::" + config->get("classes").get(RoomModel::CLASS_ROOM_MODEL).toString();
        const auto cls = platform::mvc::ClassRegistry::instance().find(model);
        ASSERT_TRUE(cls.canCreate()) << model;
        // The cast goes by the object's type, so a model derived from the four-column one counts
        // as well.
        if (!std::dynamic_pointer_cast<SplRoomFourColumnModel>(cls.create())) continue;
        ++sixty;
        EXPECT_EQ(config->get("newAssets").get("gameNumberChart").toString(), "Spl2014Xmas_NumberChart");
        // Naming the chart under newAssets is half of it: the same linkage must also stand in an
        // entry of assets, no matter which.
        bool loaded = false;
        for (const auto& entry : config->get("assets").elements())
            for (const auto& linkage : entry.get("linkages").elements())
                loaded = loaded || linkage.toString() == "Spl2014Xmas_NumberChart";
        EXPECT_TRUE(loaded) << "the chart's library is among the room's art";
    }
    // Without a lower bound the test would pass with no four-column room found. Rooms are counted,
    // not configurations, so two rooms that share a file count twice.
    EXPECT_GE(sixty, 6);
}

}  // namespace
}  // namespace bingo
