#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/room/RoomModel.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {
namespace {

using platform::Value;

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
    std::set<std::string> keys = {RoomModel::CLASS_ROOM_MODEL};
    for (const auto& [key, name] : RoomModel::defaultClassNames())
        keys.insert(key);
    const std::vector<std::string> ids = {"cfg_rm_03", "cfg_rm_04",        "cfg_rm_05",     "cfg_rm_06",
                                          "cfg_rm_07", "cfg_rm_08",        "cfg_rm_09",     "cfg_rm_11",
                                          "cfg_rm_12", "cfg_romance_2014", "cfg_xmas_2014", "cfg_tournament"};
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        const auto asset = settings.getAssetById(id);
        ASSERT_TRUE(asset.isObject());
        std::string error;
        const auto config =
            platform::Json::parse(readFile(settings.getAbsUrl(asset.get("res_url").toString())), &error);
        ASSERT_TRUE(config && config->isObject()) << error;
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
        for (const char* list : {"models", "viewMediators"}) {
            for (const auto& entry : config->get(list).elements())
                EXPECT_TRUE(entry.isArray()) << list;
        }
    }
}

}  // namespace
}  // namespace bingo
