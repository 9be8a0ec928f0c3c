#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "backend/gameserver/GameBingoRules.h"
#include "backend/gameserver/GameRoomSettings.h"
#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/room/card/CardMarks.h"
#include "bingo/models/room/patterns/PatternsModel.h"
#include "bingo/support/ModelKeys.h"
#include "platform/storage/FileIO.h"
#include "platform/xml/XmlDocument.h"
#include "rules/BingoRoundRules.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSCardData.h"

namespace {

using bingo::testing::ModelKeys;

std::string settingsText() {
    auto text = platform::storage::FileIO::read(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
    EXPECT_TRUE(text);
    return text ? *text : std::string();
}

// A line through the centre of the real settings' classic rooms, judged by the card (the button),
// by the offline game server and by the loopback game server alike. Room "1" deals a free cell on
// the centre offline, so there the centre counts without a daub.
TEST(CentreLines, EveryLineThroughTheCentreIsABingoOnTheCardAndOnBothServers) {
    const std::string xml = settingsText();
    auto document = platform::xml::XmlDocument::parse(xml);
    ASSERT_TRUE(document);
    bingo::BingoSettingsXML settings;
    settings.initialize(*document, "http://127.0.0.1/");
    const auto serverRooms = backend::GameRoomSettings::fromSettingsXml(xml);
    backend::GameBingoRules online(1);

    const std::vector<std::pair<const char*, std::vector<int>>> lines{
        {"row", {2, 7, 12, 17, 22}},
        {"column", {10, 11, 12, 13, 14}},
        {"diagonal", {0, 6, 12, 18, 24}},
        {"other diagonal", {4, 8, 12, 16, 20}},
    };
    for (const char* sfsId : {"room_1_card4", "room_2_card4", "room_3_card4", "room_10_card4", "room_20_tournament"}) {
        const auto room = settings.getRoomBySFSId(sfsId);
        const std::string roomId = room.get("id").toString();
        bingo::PatternsModel patterns;
        patterns.initFrom(ModelKeys::model(), room, settings.getSettings("patterns", "pattern"),
                          platform::Value::object());
        const auto cells = patterns.cellsList();
        const auto server = std::find_if(serverRooms.begin(), serverRooms.end(),
                                         [&](const backend::GameRoomSettings& r) { return r.sfsId == sfsId; });
        ASSERT_NE(server, serverRooms.end()) << sfsId;
        const bool freeCentre = roomId == "1";

        for (const auto& [name, line] : lines) {
            // The whole line, then the line short of one cell that is not the centre.
            for (const bool whole : {true, false}) {
                SCOPED_TRACE(std::string(sfsId) + " " + name + (whole ? " whole" : " short"));
                std::set<int> daubed(line.begin(), line.end());
                if (!whole) daubed.erase(line.front());

                // Offline: the centre is a free cell and is not daubed.
                std::set<int> offlineDaubs = daubed;
                if (freeCentre) offlineDaubs.erase(12);
                bingo::CardMarks card;
                bingo::OfflineSFSCardData served;
                served.init(0, 5, 5);
                if (freeCentre) {
                    card.pushBooster(12, bingo::PowerupTypes::BSTR_FCLL1);
                    served.pushBooster(1, bingo::PowerupTypes::BSTR_FCLL1, 12);
                }
                for (int pos : offlineDaubs) {
                    card.addMarkedNum(pos, pos + 1);
                    served.pushMarkedPos(pos, nullptr);
                }
                const auto offlineJudged =
                    bingo::BingoRoundRules::findBingo(roomId, cells, [&](int pos) { return served.hasMarked(pos); });
                EXPECT_EQ(card.hasABingo(cells), whole) << "the card's button";
                EXPECT_EQ(offlineJudged.valid, whole) << "the offline game server";

                // Online: every cell of the line is daubed.
                std::vector<bool> marked(25, false);
                for (int pos : daubed)
                    marked[static_cast<std::size_t>(pos)] = true;
                bingo::CardMarks onlineCard;
                for (int pos : daubed)
                    onlineCard.addMarkedNum(pos, pos + 1);
                EXPECT_EQ(onlineCard.hasABingo(server->patterns), whole) << "the card's button online";
                EXPECT_EQ(online.findBingo(*server, marked).valid, whole) << "the loopback game server";
            }
        }
    }
}

}  // namespace
