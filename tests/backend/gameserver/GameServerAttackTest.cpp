#include "LoopbackPlayer.h"

using namespace testsupport;

namespace {

// Room "1" wins on a full column and has no special cells; room "8" deals three blast cells a card.
const std::string kBlastSettingsXml = R"(<settings>
  <patterns><pattern id="c0" patterns="0,1,2,3,4"/></patterns>
  <rooms>
    <room id="1"><sfs_infs><sfs_inf id="a" sfs_id="bingo75" no_cols="5" no_rows="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room>
    <room id="8"><sfs_infs><sfs_inf id="b" sfs_id="blast" no_cols="5" no_rows="5" extra='{"blastCells":3}'/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room>
  </rooms>
</settings>)";

// One scripted player who plays by hand in a round of slow calls, and a bystander who plays
// fairly beside it: after every attack the server must still serve the bystander.
class GameServerAttack : public ::testing::Test {
protected:
    void SetUp() override {
        backend::GameServerOptions options;
        options.password = kZonePassword;
        options.signer = testSigner();
        options.settingsXml = kBlastSettingsXml;
        options.timings = fastTimings();
        options.timings.callIntervalMs = 60;
        options.seed = 11;
        server = std::make_unique<backend::GameServer>(options);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
    }

    // A player in a round of the room type, with its cards dealt and a first number called.
    std::unique_ptr<LoopbackPlayer> playing(const std::string& name, const std::string& room) {
        auto player = std::make_unique<LoopbackPlayer>(server->port(), name, false);
        player->start();
        EXPECT_TRUE(pollUntil({&player->client}, [&] { return !player->rooms.empty(); }));
        player->join(room);
        EXPECT_TRUE(pollUntil({&player->client}, [&] { return player->count("rae24") == 1; }));
        player->buy(1);
        EXPECT_TRUE(pollUntil({&player->client}, [&] { return !player->cards.empty() && !player->called.empty(); }));
        return player;
    }

    // The card's marks as the server keeps them, read from the cards a rejoin sends again.
    std::vector<int> serverMarks(LoopbackPlayer& player) {
        const auto before = player.count("rae19");
        player.extension = "BingoZoneExt";
        player.join(player.joinedRoom->name().substr(0, player.joinedRoom->name().rfind('_')), player.joinedRoom->id());
        EXPECT_TRUE(pollUntil({&player.client}, [&] { return player.count("rae19") > before; }));
        std::vector<int> marks;
        for (const auto& pos : player.last("rae19").get("cards").at(0).get("mark_seques").elements())
            marks.push_back(pos.toInt());
        return marks;
    }

    // A position of card 0 whose number has not been called yet.
    static int uncalledPos(const LoopbackPlayer& player) {
        for (std::size_t pos = 0; pos < player.cards[0].size(); ++pos) {
            const int n = player.cards[0][pos];
            if (std::find(player.called.begin(), player.called.end(), n) == player.called.end())
                return static_cast<int>(pos);
        }
        return -1;
    }

    // A position of card 0 whose number has been called, or -1.
    static int firstCalledPos(const LoopbackPlayer& player) {
        for (std::size_t pos = 0; pos < player.cards[0].size(); ++pos) {
            if (std::find(player.called.begin(), player.called.end(), player.cards[0][pos]) != player.called.end())
                return static_cast<int>(pos);
        }
        return -1;
    }

    // Daubs every called number of card 0.
    static void daubCalled(LoopbackPlayer& player) {
        for (std::size_t pos = 0; pos < player.cards[0].size(); ++pos) {
            if (std::find(player.called.begin(), player.called.end(), player.cards[0][pos]) != player.called.end())
                player.daub(0, static_cast<int>(pos));
        }
    }

    static platform::Value specialDaub(int validPos, const std::vector<int>& positions) {
        auto params = platform::Value::object();
        params.set("cid", platform::Value(0));
        params.set("valid_pos", platform::Value(validPos));
        auto list = platform::Value::array();
        auto seq = platform::Value::array();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            list.push(platform::Value(positions[i]));
            seq.push(platform::Value(static_cast<int>(i)));
        }
        params.set("jsdbdPos", list);
        params.set("jsdbdSeq", seq);
        return params;
    }

    std::unique_ptr<backend::GameServer> server;
};

TEST_F(GameServerAttack, LoginsAsAnotherPlayerAndSecondSessionsAreRefusedOrEndTheFirst) {
    struct Case {
        const char* what;
        std::string password;
    };
    const Case cases[] = {
        {"shared zone password only", kZonePassword},
        {"another player's signature", loginPassword("victim")},
        {"forged signature", kZonePassword + ":" + std::string(64, '0')},
    };
    for (const auto& c : cases) {
        LoopbackPlayer impostor(server->port(), "1001", false);
        impostor.password = c.password;
        impostor.start();
        ASSERT_TRUE(pollUntil({&impostor.client}, [&] { return impostor.loginAnswered; })) << c.what;
        EXPECT_FALSE(impostor.loggedIn) << c.what;
        EXPECT_TRUE(impostor.rooms.empty()) << c.what;
    }

    LoopbackPlayer first(server->port(), "1001", false), second(server->port(), "1001", false);
    first.start();
    ASSERT_TRUE(pollUntil({&first.client}, [&] { return !first.rooms.empty(); }));
    second.start();
    ASSERT_TRUE(pollUntil({&first.client, &second.client}, [&] { return first.lost && !second.rooms.empty(); }));
    second.join("bingo75");
    EXPECT_TRUE(pollUntil({&second.client}, [&] { return second.count("rae24") == 1; }));
}

TEST_F(GameServerAttack, DaubsSpecialDaubsAndClaimsOutsideTheRulesChangeNothing) {
    auto player = playing("1001", "bingo75");
    auto blaster = playing("1002", "blast");
    auto all = std::vector<platform::net::gameserver::GameServerClient*>{&player->client, &blaster->client};

    struct Case {
        const char* what;
        std::function<void()> attack;
    };
    const Case cases[] = {
        {"daub of a number never called", [&] { player->daub(0, uncalledPos(*player)); }},
        {"wild daub without a wild booster",
         [&] {
             auto params = platform::Value::object();
             params.set("cid", platform::Value(0));
             params.set("pos", platform::Value(uncalledPos(*player)));
             params.set("markWild", platform::Value(true));
             player->send("rae11", params);
         }},
        {"special daub in a room without special cells",
         [&] {
             player->send("rae28", specialDaub(0, {1, 2, 3, 4}));
         }},
        {"special daub from a cell that is no blast cell",
         [&] {
             blaster->send("rae28", specialDaub(0, {5, 10, 15, 20}));
         }},
        {"free cell without a free-cell booster",
         [&] {
             auto params = platform::Value::object();
             params.set("cid", platform::Value(0));
             params.set("pos", platform::Value(uncalledPos(*player)));
             player->send("rae27", params);
         }},
    };
    for (const auto& c : cases) {
        const auto daubReplies = player->count("rae11");
        c.attack();
        EXPECT_TRUE(serverMarks(*player).empty()) << c.what;
        EXPECT_TRUE(serverMarks(*blaster).empty()) << c.what;
        EXPECT_EQ(player->count("rae11"), daubReplies) << c.what;
    }

    // A claim without a bingo is a bad bingo that pays nothing.
    player->claim(0);
    ASSERT_TRUE(pollUntil(all, [&] { return player->count("rae12") == 1; }));
    EXPECT_EQ(player->last("rae12").get("bingo").toInt(), 0);
    EXPECT_EQ(player->last("rae12").get("tot_bBingo").toInt(), 1);

    // The server still serves: a called number is daubed and answered.
    const auto replies = player->count("rae11");
    ASSERT_TRUE(pollUntil(all, [&] { return firstCalledPos(*player) >= 0; }));
    daubCalled(*player);
    EXPECT_TRUE(pollUntil(all, [&] { return player->count("rae11") > replies; }));
}

TEST_F(GameServerAttack, ABlastMarksOnlyTheRowOfADaubedBlastCell) {
    auto blaster = playing("1002", "blast");
    const auto& wire = blaster->last("rae19").get("cards").at(0).get("bhid_set1");
    std::vector<int> blastCells;
    for (std::size_t pos = 0; pos < wire.length(); ++pos) {
        if (wire.at(pos).toInt() == 1) blastCells.push_back(static_cast<int>(pos));
    }
    ASSERT_EQ(blastCells.size(), 3u);
    // Wait for a blast cell's number and daub it.
    int source = -1;
    ASSERT_TRUE(pollUntil({&blaster->client}, [&] {
        for (int pos : blastCells) {
            const int n = blaster->cards[0][pos];
            if (std::find(blaster->called.begin(), blaster->called.end(), n) != blaster->called.end()) source = pos;
        }
        return source >= 0;
    }));
    blaster->daub(0, source);
    ASSERT_TRUE(pollUntil({&blaster->client}, [&] { return blaster->count("rae11") == 1; }));

    const int row = source % 5;
    const int outside = (source + 1) % 25;
    std::vector<int> rowCells;
    for (int col = 0; col < 5; ++col) {
        if (col * 5 + row != source) rowCells.push_back(col * 5 + row);
    }
    // A cell outside the row refuses the whole blast; the row alone is marked once.
    auto withOutside = rowCells;
    withOutside.push_back(outside);
    blaster->send("rae28", specialDaub(source, withOutside));
    EXPECT_EQ(serverMarks(*blaster), std::vector<int>{source});
    blaster->send("rae28", specialDaub(source, rowCells));
    auto expected = std::vector<int>{source};
    expected.insert(expected.end(), rowCells.begin(), rowCells.end());
    EXPECT_EQ(serverMarks(*blaster), expected);
}

TEST_F(GameServerAttack, AFairBingoPaysTheCardCostByPlace) {
    auto player = playing("1001", "bingo75");
    // Claims as soon as the first column holds only called numbers.
    ASSERT_TRUE(pollUntil(
        {&player->client},
        [&] {
            for (int pos = 0; pos < 5; ++pos) {
                if (std::find(player->called.begin(), player->called.end(), player->cards[0][pos]) ==
                    player->called.end())
                    return false;
            }
            return true;
        },
        std::chrono::seconds(30)));
    for (int pos = 0; pos < 5; ++pos)
        player->daub(0, pos);
    ASSERT_TRUE(pollUntil({&player->client}, [&] { return player->count("rae11") == 5; }));
    player->claim(0);
    ASSERT_TRUE(pollUntil(
        {&player->client}, [&] { return player->count("rae25") == 1; }, std::chrono::seconds(30)));
    EXPECT_EQ(player->last("rae12").get("bingo").toInt(), 1);
    EXPECT_EQ(player->last("rae25").get("ranks").toString(), "0");
    // The room's card costs 10 chips; the first place pays five times that.
    EXPECT_EQ(player->last("rae25").get("chips").toInt(), 50);
    // The pattern's collection item is won with it.
    EXPECT_EQ(player->last("rae25").get("coll_itms").get("10").toInt(), 1);
}

}  // namespace
