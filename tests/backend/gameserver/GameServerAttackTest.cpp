#include "LoopbackPlayer.h"

#include "backend/PlayerStore.h"
#include "backend/gameserver/BingoRoomExtension.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Room "1" wins on a full column and has no special cells; room "8" deals three blast cells a card;
// rooms "13" and "7" are the gem and the bomb room, winning on the same column.
const std::string kBlastSettingsXml = R"(<settings>
  <patterns><pattern id="c0" patterns="0,1,2,3,4"/></patterns>
  <rooms>
    <room id="1"><sfs_infs><sfs_inf id="a" sfs_id="bingo75" no_cols="5" no_rows="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room>
    <room id="8"><sfs_infs><sfs_inf id="b" sfs_id="blast" no_cols="5" no_rows="5" extra='{"blastCells":3}'/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room>
    <room id="13" config="cfg_rm_03"><sfs_infs><sfs_inf id="g" sfs_id="gems" no_cols="5" no_rows="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room>
    <room id="7" config="cfg_rm_07"><sfs_infs><sfs_inf id="t" sfs_id="bombs" no_cols="5" no_rows="5"/></sfs_infs>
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
        EXPECT_TRUE(
            pollUntil({&player->client}, [&] { return player->count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
        player->buy(1);
        EXPECT_TRUE(pollUntil({&player->client}, [&] { return !player->cards.empty() && !player->called.empty(); }));
        return player;
    }

    // The card's marks as the server keeps them, read from the cards a rejoin sends again.
    std::vector<int> serverMarks(LoopbackPlayer& player) {
        const auto before = player.count(core::SFSProConstants::AENT_JOIN_GAME);
        player.extension = "BingoZoneExt";
        player.join(player.joinedRoom->name().substr(0, player.joinedRoom->name().rfind('_')), player.joinedRoom->id());
        EXPECT_TRUE(
            pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AENT_JOIN_GAME) > before; }));
        std::vector<int> marks;
        for (const auto& pos :
             player.last(core::SFSProConstants::AENT_JOIN_GAME).get("cards").at(0).get("mark_seques").elements())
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
    EXPECT_TRUE(pollUntil({&second.client}, [&] { return second.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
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
             player->send(core::SFSProConstants::AEVT_DAUB_CELL, params);
         }},
        {"special daub in a room without special cells",
         [&] {
             player->send(core::SFSProConstants::AEVT_DAUB_SPECL, specialDaub(0, {1, 2, 3, 4}));
         }},
        {"special daub from a cell that is no blast cell",
         [&] {
             blaster->send(core::SFSProConstants::AEVT_DAUB_SPECL, specialDaub(0, {5, 10, 15, 20}));
         }},
        {"free cell without a free-cell booster",
         [&] {
             auto params = platform::Value::object();
             params.set("cid", platform::Value(0));
             params.set("pos", platform::Value(uncalledPos(*player)));
             player->send(core::SFSProConstants::AEVT_DAUB_FCELL, params);
         }},
    };
    for (const auto& c : cases) {
        const auto daubReplies = player->count(core::SFSProConstants::AEVT_DAUB_CELL);
        c.attack();
        EXPECT_TRUE(serverMarks(*player).empty()) << c.what;
        EXPECT_TRUE(serverMarks(*blaster).empty()) << c.what;
        EXPECT_EQ(player->count(core::SFSProConstants::AEVT_DAUB_CELL), daubReplies) << c.what;
    }

    // A claim without a bingo is a bad bingo that pays nothing.
    player->claim(0);
    ASSERT_TRUE(pollUntil(all, [&] { return player->count(core::SFSProConstants::AEVT_CHCk_BNGO) == 1; }));
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 0);
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_CHCk_BNGO).get("tot_bBingo").toInt(), 1);

    // The server still serves: a called number is daubed and answered.
    const auto replies = player->count(core::SFSProConstants::AEVT_DAUB_CELL);
    ASSERT_TRUE(pollUntil(all, [&] { return firstCalledPos(*player) >= 0; }));
    daubCalled(*player);
    EXPECT_TRUE(pollUntil(all, [&] { return player->count(core::SFSProConstants::AEVT_DAUB_CELL) > replies; }));
}

TEST_F(GameServerAttack, ABlastMarksOnlyTheRowOfADaubedBlastCell) {
    auto blaster = playing("1002", "blast");
    const auto& wire = blaster->last(core::SFSProConstants::AENT_JOIN_GAME).get("cards").at(0).get("bhid_set1");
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
    ASSERT_TRUE(
        pollUntil({&blaster->client}, [&] { return blaster->count(core::SFSProConstants::AEVT_DAUB_CELL) == 1; }));

    const int row = source % 5;
    const int outside = (source + 1) % 25;
    std::vector<int> rowCells;
    for (int col = 0; col < 5; ++col) {
        if (col * 5 + row != source) rowCells.push_back(col * 5 + row);
    }
    // A cell outside the row refuses the whole blast; the row alone is marked once.
    auto withOutside = rowCells;
    withOutside.push_back(outside);
    blaster->send(core::SFSProConstants::AEVT_DAUB_SPECL, specialDaub(source, withOutside));
    EXPECT_EQ(serverMarks(*blaster), std::vector<int>{source});
    blaster->send(core::SFSProConstants::AEVT_DAUB_SPECL, specialDaub(source, rowCells));
    auto expected = std::vector<int>{source};
    expected.insert(expected.end(), rowCells.begin(), rowCells.end());
    EXPECT_EQ(serverMarks(*blaster), expected);
}

// A daubed gem or bomb whose forged blast claims the first column: the gem's blast leaves its row,
// the bomb's detonator has not gone off. Nothing but the daub is marked and the claim pays nothing.
TEST_F(GameServerAttack, ForgedBlastsInTheGemAndBombRoomsMarkAndPayNothing) {
    for (const char* room : {"gems", "bombs"}) {
        SCOPED_TRACE(room);
        auto player = playing(room == std::string("gems") ? "1003" : "1004", room);
        const auto& hidden = player->last("rae19").get("cards").at(0).get("bhid_set1");
        ASSERT_EQ(hidden.length(), 25u);
        int source = -1;
        ASSERT_TRUE(pollUntil({&player->client}, [&] {
            for (std::size_t pos = 0; pos < hidden.length() && source < 0; ++pos) {
                const int n = player->cards[0][pos];
                if (hidden.at(pos).toInt() > 0 &&
                    std::find(player->called.begin(), player->called.end(), n) != player->called.end())
                    source = static_cast<int>(pos);
            }
            return source >= 0;
        })) << "a special cell's number is called";
        player->daub(0, source);
        ASSERT_TRUE(pollUntil({&player->client}, [&] { return player->count("rae11") == 1; }));
        std::vector<int> column;
        for (int pos = 0; pos < 5; ++pos)
            if (pos != source) column.push_back(pos);
        player->send("rae28", specialDaub(source, column));
        EXPECT_EQ(serverMarks(*player), std::vector<int>{source});
        player->claim(0);
        ASSERT_TRUE(pollUntil({&player->client}, [&] { return player->count("rae12") == 1; }));
        EXPECT_EQ(player->last("rae12").get("bingo").toInt(), 0);
        EXPECT_EQ(player->last("rae12").get("tot_bBingo").toInt(), 1);
        EXPECT_EQ(player->count("rae23"), 0u) << "no winner";
    }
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
    ASSERT_TRUE(
        pollUntil({&player->client}, [&] { return player->count(core::SFSProConstants::AEVT_DAUB_CELL) == 5; }));
    player->claim(0);
    ASSERT_TRUE(pollUntil(
        {&player->client}, [&] { return player->count(core::SFSProConstants::AEVT_GAME_RWDS) == 1; },
        std::chrono::seconds(30)));
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 1);
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_GAME_RWDS).get("ranks").toString(), "0");
    // The room's card costs 10 chips; the first place pays five times that.
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_GAME_RWDS).get("chips").toInt(), 50);
    // The pattern's collection item is won with it.
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_GAME_RWDS).get("coll_itms").get("10").toInt(), 1);
}

// Joins are judged on the stored level, as the lobby opens rooms: "beach" opens at level 3 and
// "city" at level 6, and a player of level 4 asks for both.
TEST(GameServerJoin, ARoomAboveThePlayersStoredLevelIsRefused) {
    testsupport::TempFolder folder;
    backend::Database db{(folder.path() / "players.sqlite").string()};
    backend::PlayerStore players{db};
    auto ledger = std::make_shared<backend::DatabaseLedger>(db);
    ASSERT_TRUE(players.createTables() && ledger->createTables());
    auto player = players.login("device-1", "", "2026-12-29 10:00:00");
    player->level = 4;
    ASSERT_TRUE(players.saveProgress(*player));
    const std::string settings = R"(<settings><patterns><pattern id="c0" patterns="0,1,2,3,4"/></patterns><rooms>
    <room id="2" unk_lvl="3"><sfs_infs><sfs_inf id="a" sfs_id="beach"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room>
    <room id="3" unk_lvl="6"><sfs_infs><sfs_inf id="b" sfs_id="city"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/></patterns></room></rooms></settings>)";
    auto server = startServer(fastTimings(), ledger, 500, settings);
    LoopbackPlayer client(server->port(), std::to_string(player->id), false);
    client.start();
    ASSERT_TRUE(pollUntil({&client.client}, [&] { return !client.rooms.empty(); }));
    // The level checks are answered in order, so the refused join is judged before the allowed one.
    client.join("city");
    client.join("beach");
    ASSERT_TRUE(pollUntil({&client.client}, [&] { return client.count(core::SFSProConstants::AENT_ROOM_DATA) == 1; }));
    EXPECT_EQ(client.joinedRoom->name(), "beach_1");
    EXPECT_EQ(client.count(core::SFSProConstants::AEVT_ROOM_JOIN), 1u);
    server->stop();
}

// Reads a raw connection until the server ends it; false when it is still open at the limit.
bool closedByServer(asio::ip::tcp::socket& socket, asio::io_context& io) {
    bool closed = false;
    std::array<char, 4096> buffer{};
    std::function<void()> readMore = [&] {
        socket.async_read_some(asio::buffer(buffer), [&](const asio::error_code& ec, std::size_t) {
            if (ec)
                closed = true;
            else
                readMore();
        });
    };
    readMore();
    io.restart();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!closed && std::chrono::steady_clock::now() < end)
        io.run_one_for(std::chrono::milliseconds(100));
    return closed;
}

// A connection that holds the server without playing: silent before the login, a message that
// never ends, one too large. Each is closed by its own bound; the others are set far away.
TEST(GameServerBounds, ConnectionsThatHoldTheServerWithoutPlayingAreClosed) {
    struct Case {
        const char* what;
        std::string sends;
        int loginTimeoutMs, partialTimeoutMs;
    };
    const std::vector<Case> cases{
        {"never logs in", "", 100, 60000},
        {"a message half-sent", "<msg t='sys'><body action='verChk'", 60000, 100},
        {"a message too large", "{\"x\":\"" + std::string(70 << 10, 'a'), 60000, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend::GameServerOptions options;
        options.password = kZonePassword;
        options.signer = testSigner();
        options.settingsXml = kSettingsXml;
        options.loginTimeoutMs = c.loginTimeoutMs;
        options.partialMessageTimeoutMs = c.partialTimeoutMs;
        backend::GameServer server(options);
        ASSERT_TRUE(server.start());
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), server.port()});
        if (!c.sends.empty()) asio::write(socket, asio::buffer(c.sends));
        EXPECT_TRUE(closedByServer(socket, io));
        EXPECT_TRUE(pollUntil({}, [&] { return server.sessionCount() == 0; }));
        server.stop();
    }
}

// A member of a room that never reads while another floods the chat is dropped once its unsent
// messages pass the bound, and its session is let go.
TEST(GameServerBounds, ASlowReaderIsDroppedAndItsSessionLetGo) {
    backend::GameServerOptions options;
    options.password = kZonePassword;
    options.signer = testSigner();
    options.settingsXml = kSettingsXml;
    options.maxQueuedBytes = 64u << 10;
    backend::GameServer server(options);
    ASSERT_TRUE(server.start());
    LoopbackPlayer slow(server.port(), "11", false), talker(server.port(), "12", false);
    for (auto* player : {&slow, &talker}) {
        player->start();
        ASSERT_TRUE(pollUntil({&player->client}, [&] { return !player->rooms.empty(); }));
        player->join("bingo75");
        ASSERT_TRUE(
            pollUntil({&player->client}, [&] { return player->count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
        player->extension = backend::BingoRoomExtension::NAME;
    }
    ASSERT_EQ(server.sessionCount(), 2);
    auto chat = platform::Value::object();
    chat.set("msg", platform::Value(std::string(400, 'c')));
    // The slow player is not polled: what is sent to it piles up at the server, while the talker
    // takes in each of its messages before it sends more.
    std::size_t sent = 0;
    while (server.sessionCount() == 2 && !talker.lost) {
        for (int i = 0; i < 10; ++i, ++sent)
            talker.send(core::SFSProConstants::AENT_MESG_PUBL, chat);
        ASSERT_TRUE(pollUntil({&talker.client}, [&] {
            return talker.count(core::SFSProConstants::AENT_MESG_PUBL) >= sent || talker.lost;
        }));
    }
    EXPECT_TRUE(pollUntil({&slow.client}, [&] { return slow.lost; }));
    EXPECT_FALSE(talker.lost);
    server.stop();
}

// A daub's "seq" counts the card's marks before it, as the client numbers daubs (a free cell's
// counts itself too): one that is no such number refuses the daub; the reply carries the
// server's own index.
TEST_F(GameServerAttack, DaubsCountTheirSequenceAsTheClientDoes) {
    auto player = playing("1001", "bingo75");
    auto all = std::vector<platform::net::gameserver::GameServerClient*>{&player->client};
    ASSERT_TRUE(pollUntil(all, [&] { return firstCalledPos(*player) >= 0; }));
    const int pos = firstCalledPos(*player);
    const auto daub = [&](const platform::Value& seq) {
        auto params = platform::Value::object();
        params.set("cid", platform::Value(0));
        params.set("pos", platform::Value(pos));
        if (!seq.isUndefined()) params.set("seq", seq);
        params.set("markWild", platform::Value(false));
        player->send(core::SFSProConstants::AEVT_DAUB_CELL, params);
    };
    for (const auto& bad : {platform::Value(), platform::Value(-1), platform::Value(0.5), platform::Value("0")})
        daub(bad);
    // The server answers in order: once the claim is answered the daubs before it were judged.
    player->claim(0);
    ASSERT_TRUE(pollUntil(all, [&] { return player->count(core::SFSProConstants::AEVT_CHCk_BNGO) == 1; }));
    EXPECT_EQ(player->count(core::SFSProConstants::AEVT_DAUB_CELL), 0u) << "no daub without a mark index";
    daub(platform::Value(0));
    ASSERT_TRUE(pollUntil(all, [&] { return player->count(core::SFSProConstants::AEVT_DAUB_CELL) == 1; }));
    EXPECT_EQ(player->last(core::SFSProConstants::AEVT_DAUB_CELL).get("seq").toInt(), 0);
    EXPECT_EQ(serverMarks(*player), std::vector<int>{pos});
}

}  // namespace
