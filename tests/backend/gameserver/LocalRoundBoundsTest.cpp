#include "backend/gameserver/LocalRoundBounds.h"
#include "platform/value/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string kAssets = std::string(BINGO_SOURCE_DIR) + "/assets";

std::string repoSettingsXml() {
    std::ifstream file(std::filesystem::path(kAssets) / "settings/game_setup.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LocalRoundBounds, ReadsTheDevicesModesDocumentFromUnderTheDataFolderOnly) {
    const auto modes = backend::LocalRoundBounds::readModes(kAssets, repoSettingsXml());
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(modes.get("list").get(key).isObject()) << key;

    for (const char* url : {"../settings/game_setup.xml", "/etc/hostname", "offline/missing.json", ""}) {
        const std::string xml = std::string(R"(<settings><assets><asset id="200" type="json" res_url=")") + url +
                                R"("/></assets></settings>)";
        EXPECT_TRUE(backend::LocalRoundBounds::readModes(kAssets, xml).isNullish()) << url;
    }
    EXPECT_TRUE(backend::LocalRoundBounds::readModes(kAssets, "not xml").isNullish());
}

// Per card by the shipped modes and the device's defaults alike: 25 cells at 3 xp at most, one
// dealt coin cell and five coin boosters at 30 coins, five chip boosters at 1 chip, and a bingo at
// 5, 3, 2, then 1 times the card price by place.
TEST(LocalRoundBounds, TheMostARoundCanPayByCardsPriceRoomAndMode) {
    const auto shipped = backend::LocalRoundBounds::readModes(kAssets, repoSettingsXml());
    // Room "1" with a mode of six rows, more chip boosters and two handed out first.
    const auto bigger = platform::Json::parseOr(R"({"list": {"0": {"numCols": 5, "numRows": 6,
        "boostersOverride": [4, 4], "boostersLimitPerRound": [1, 1, 5, 9, 5, 5, 1, 5, 0]}}})",
                                                platform::Value());
    struct Case {
        const char* what;
        platform::Value modes;
        std::string room;
        int price, cards;
        int xp, chips, coins;
    };
    const std::vector<Case> cases{
        {"one card", shipped, "1", 10, 1, 75, 50 + 5, 180},
        {"two cards take the first two places", shipped, "1", 10, 2, 150, 80 + 10, 360},
        {"four cards", shipped, "1", 10, 4, 300, 110 + 20, 720},
        {"a free room pays chips only from chip cells", shipped, "1", 0, 2, 150, 10, 360},
        {"a room without a mode plays by the defaults", shipped, "2", 50, 1, 75, 250 + 5, 180},
        {"without the document the defaults hold", platform::Value(), "1", 10, 1, 75, 55, 180},
        {"a larger mode allows more", bigger, "1", 10, 1, 90, 50 + 11, 180},
        {"another room keeps the defaults", bigger, "2", 10, 1, 75, 55, 180},
    };
    for (const auto& c : cases) {
        const auto most = backend::LocalRoundBounds(c.modes).most(c.room, c.price, c.cards);
        EXPECT_EQ(most.xp, c.xp) << c.what;
        EXPECT_EQ(most.chips, c.chips) << c.what;
        EXPECT_EQ(most.coins, c.coins) << c.what;
    }
}

}  // namespace
