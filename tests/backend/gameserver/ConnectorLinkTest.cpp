/*
 * Runs the app's connector against a backend::GameServer over loopback and checks that the
 * server's messages come out as events on the app's bus. The fixture starts the game server and an
 * HTTP server that hands out a config with its port; a LinkedApp reads that config, logs in with
 * the user and signature found in the shared environment, and then joins a room. Tests wait with
 * pumpUntil() for counts of events, which add up over an app's life. In offline mode round
 * requests leave as bus events instead, and the server's round pushes are dropped.
 */
#include "LinkedApp.h"
#include "LoopbackPlayer.h"

#include "core/services/sfs/BingoSFSProGameRoom.h"
#include "platform/host/VirtualClock.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/LoopbackHttpServer.h"

using namespace testsupport;

namespace {

class ConnectorLink : public ::testing::Test {
protected:
    void SetUp() override {
        environment = coretest::TestEnvironment::install();
        // The zone password has to be in the environment before an app connects; one test
        // overwrites it to have a login refused.
        environment->set(core::SFSProConnector::KEY_ZONE_PASSWORD, platform::Value(kZonePassword));
        setUser("u1");
        // timings() is virtual and is called from SetUp(), when the object is complete, so a
        // derived fixture's values are used. From the constructor the call would reach this
        // class's version.
        server = startServer(timings());
        // The config is put together for each request, with the port the server has at that
        // moment.
        http.get("/sfs/config.xml", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(configFor(server->port()), "text/xml");
        });
        http.start();
    }
    void TearDown() override { coretest::TestEnvironment::uninstall(); }

    virtual backend::RoundTimings timings() {
        auto t = fastTimings();
        // Long enough that a purchase made during a round cannot slip into the next one.
        t.pauseBetweenRoundsMs = 500;
        return t;
    }

    // Signs the id it is given, so the pair passes the login. The parameters are shared by all
    // apps of a test and hold until the next call.
    void setUser(const std::string& userId) {
        auto params = platform::Value::object();
        params.set("user_id", platform::Value(userId));
        params.set("user_sig", platform::Value(testSigner().sign(userId)));
        environment->set(core::GameEnvironment::KEY_ROOT_PARAMS, params);
    }

    // Connects as the given user and waits for the room list.
    std::unique_ptr<LinkedApp> connectedApp(const std::string& userId) {
        // Each app logs in with whatever user is set at the time. Waiting for the room list before
        // returning means the login is done when the next call changes the user.
        setUser(userId);
        auto app = std::make_unique<LinkedApp>(http.url("/sfs/config.xml"));
        app->facade->connect();
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        // After a timeout the app is still returned and the test goes on.
        EXPECT_TRUE(pumpUntil(host, [&] { return app->count(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE) > 0; }));
        return app;
    }

    // A failed ASSERT here leaves just this helper; the test that called it carries on with the
    // failure recorded.
    void joinRoom(LinkedApp& app) {
        app.enterRoom("bingo75");
        ASSERT_TRUE(pumpUntil(host, [&] { return app.count(core::BingoSFSEvent::ACK_ROOM_JOIN) > 0; }));
    }

    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    std::shared_ptr<coretest::TestEnvironment> environment;
    // The config handler reads server->port(). As http is declared after server it is destroyed
    // first, so no request can find the server gone.
    std::unique_ptr<backend::GameServer> server;
    LoopbackHttpServer http;
};

TEST_F(ConnectorLink, StartUpConnectsLogsInAndSortsTheRoomListIntoGameRoomsAndLobbies) {
    auto app = connectedApp("u1");
    const std::vector<std::string> expected{core::SFSConnectorBaseEvent::CONNECTION_SUCCESS,
                                            core::SFSConnectorBaseEvent::LOGIN_SUCCESS,
                                            core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE};
    // Comparing the whole list checks the order as well, and that no other recorded event came in
    // between.
    EXPECT_EQ(app->events, expected);
    const auto rooms = app->facade->getAllRooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<core::BingoSFSProGameRoom>(rooms[0]), nullptr);
    EXPECT_EQ(rooms[0]->sfsRoomId(), "bingo75_1");
    EXPECT_EQ(rooms[0]->sfsRoomType(), "bingo75");
    EXPECT_EQ(rooms[0]->id(), "1");
    EXPECT_EQ(rooms[1]->id(), "11");
    // Nothing has been bought yet, and -1 stands for having no game.
    EXPECT_EQ(app->facade->userGameId(), -1);

    // After a reconnect the list is read afresh, not appended.
    app->facade->disconnect();
    // The loss has to be seen before connecting again. Counts are not reset, so the second room
    // list shows as 2.
    ASSERT_TRUE(pumpUntil(host, [&] { return app->count(core::SFSConnectorBaseEvent::CONNECTION_LOST) == 1; }));
    app->facade->connect();
    ASSERT_TRUE(pumpUntil(host, [&] { return app->count(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE) == 2; }));
    EXPECT_EQ(app->facade->getAllRooms().size(), 2u);
}

TEST_F(ConnectorLink, AFailedConnectionOrRefusedLoginTakesTheConnectionLostPath) {
    // The config is still found, so this app gets as far as the login and fails there; the missing
    // LOGIN_SUCCESS is what to check.
    environment->set(core::SFSProConnector::KEY_ZONE_PASSWORD, platform::Value("wrong"));
    LinkedApp refused(http.url("/sfs/config.xml"));
    refused.facade->connect();
    ASSERT_TRUE(pumpUntil(host, [&] { return refused.count(core::SFSConnectorBaseEvent::CONNECTION_LOST) == 1; }));
    EXPECT_EQ(refused.count(core::SFSConnectorBaseEvent::LOGIN_SUCCESS), 0u);

    // No handler serves this path, so the attempt ends before there is a connection, and here
    // CONNECTION_SUCCESS itself must be missing. Both failures end in the same CONNECTION_LOST
    // event.
    LinkedApp missing(http.url("/nowhere.xml"));
    missing.facade->connect();
    ASSERT_TRUE(pumpUntil(host, [&] { return missing.count(core::SFSConnectorBaseEvent::CONNECTION_LOST) == 1; }));
    EXPECT_EQ(missing.count(core::SFSConnectorBaseEvent::CONNECTION_SUCCESS), 0u);
}

TEST_F(ConnectorLink, TheLoginCarriesTheSessionSignatureAndASecondLoginEndsTheFirstSession) {
    // Another player's signature does not let the app in.
    auto params = platform::Value::object();
    params.set("user_id", platform::Value("u1"));
    params.set("user_sig", platform::Value(testSigner().sign("u2")));
    environment->set(core::GameEnvironment::KEY_ROOT_PARAMS, params);
    // Built by hand because connectedApp() would call setUser() and replace the mismatched
    // signature with a matching one.
    LinkedApp impostor(http.url("/sfs/config.xml"));
    impostor.facade->connect();
    ASSERT_TRUE(pumpUntil(host, [&] { return impostor.count(core::SFSConnectorBaseEvent::CONNECTION_LOST) == 1; }));
    EXPECT_EQ(impostor.count(core::SFSConnectorBaseEvent::LOGIN_SUCCESS), 0u);

    auto first = connectedApp("u1");
    auto second = connectedApp("u1");
    // The server drops the older session of the same user. Joining a room with the second app then
    // shows that it still works, beyond having seen no loss.
    ASSERT_TRUE(pumpUntil(host, [&] { return first->count(core::SFSConnectorBaseEvent::CONNECTION_LOST) == 1; }));
    EXPECT_EQ(second->count(core::SFSConnectorBaseEvent::CONNECTION_LOST), 0u);
    joinRoom(*second);
}

TEST_F(ConnectorLink, JoinSwitchesTheExtensionAndCompletesWithMasterDataAndState) {
    auto app = connectedApp("u1");
    joinRoom(*app);
    EXPECT_EQ(app->facade->currentExtension(), "BingoRoomExt");
    EXPECT_EQ(app->facade->currentRoomId(), "bingo75_1");
    ASSERT_NE(app->facade->currentRoom(), nullptr);
    EXPECT_EQ(app->facade->currentRoom()->cost(), 10);
    EXPECT_EQ(app->count(core::SFSConnectorBaseEvent::ROOM_JOIN_SUCCESS), 1u);
    // The connector also leaves the joined room's raw id in the injector under this key, where
    // other code can ask for it without the facade.
    EXPECT_EQ(*app->context->injector()->getInstance<int>(core::SFSProConnector::KEY_DYNAMIC_SFS_ROOM_ID),
              app->facade->currentRoom()->rawSFSData()->id());

    // The ENTER_LOBBY event is out by the time enterLobby() returns, but the room changes only
    // once the server has answered, hence the wait before the checks on room and extension.
    app->facade->enterLobby();
    EXPECT_EQ(app->count(core::SFSOfflineEvent::ENTER_LOBBY), 1u);
    ASSERT_TRUE(pumpUntil(host, [&] { return app->facade->currentRoomId() == "bingo_lobby"; }));
    EXPECT_EQ(app->facade->currentRoom(), nullptr);
    EXPECT_EQ(app->facade->currentExtension(), "BingoZoneExt");
}

// Daubs every called number on the app's cards and claims a bingo once the room's patterns hold.
struct AutoDauber {
    // The listeners hold this, so a dauber must not be copied or moved and has to live as long as
    // its app dispatches events.
    explicit AutoDauber(LinkedApp& app) : app(app) {
        auto bus = app.context->eventDispatcher();
        bus->addEventListener(core::BingoSFSEvent::JOIN_GAME, [this](platform::events::Event& e) {
            // A card's place in this list serves as its cid from here on. Cards are appended, so
            // one dauber is meant for one round.
            for (const auto& card : static_cast<core::GameEvent&>(e).eventData()->data().get("cards").elements()) {
                std::vector<int> numbers;
                for (const auto& n : card.get("card_nums").elements())
                    numbers.push_back(n.toInt());
                cards.push_back(numbers);
                marks.emplace_back(numbers.size(), false);
            }
        });
        bus->addEventListener(core::BingoSFSEvent::NUMBER_DRAW, [this](platform::events::Event& e) {
            const int number = static_cast<core::GameEvent&>(e).eventData()->data().get("new_number").toInt();
            for (std::size_t cid = 0; cid < cards.size(); ++cid) {
                for (std::size_t pos = 0; pos < cards[cid].size(); ++pos) {
                    // A match is sent to the server but not marked here; the mark waits for the
                    // server's answer.
                    if (cards[cid][pos] != number) continue;
                    auto params = platform::Value::object();
                    params.set("cid", platform::Value(static_cast<int>(cid)));
                    params.set("pos", platform::Value(static_cast<int>(pos)));
                    params.set("seq", platform::Value(0));
                    params.set("markWild", platform::Value(false));
                    // The constructor's parameter hides the member of the same name and is not
                    // captured, so the member has to be reached through this.
                    this->app.send(core::SFSProConstants::AEVT_DAUB_CELL, params);
                }
            }
        });
        bus->addEventListener(core::BingoSFSEvent::ACK_DAUB, [this](platform::events::Event& e) {
            const auto& data = static_cast<core::GameEvent&>(e).eventData()->data();
            const int cid = data.get("cid").toInt();
            // Marks follow the server's acknowledgements, so a claim rests on daubs it has
            // accepted and not on some still under way.
            marks[cid][data.get("pos").toInt()] = true;
            // The insert runs only when the card has a bingo, and its second is true just the
            // first time. Further daubs on the same card therefore send no second claim.
            if (hasBingo(marks[cid]) && claimed.insert(cid).second) {
                auto params = platform::Value::object();
                params.set("cid", platform::Value(cid));
                params.set("dbdNums", platform::Value::array());
                params.set("jsdbdSeq", platform::Value::array());
                this->app.send(core::SFSProConstants::AEVT_CHCk_BNGO, params);
            }
        });
    }
    LinkedApp& app;
    std::vector<std::vector<int>> cards;
    std::vector<std::vector<bool>> marks;
    std::set<int> claimed;
};

TEST_F(ConnectorLink, TwoAppsPlayAWholeOnlineRoundAndEveryMessageBecomesItsEvent) {
    auto alice = connectedApp("alice");
    auto bob = connectedApp("bob");
    auto carol = connectedApp("carol");
    // The daubers listen before anyone buys, so they cannot miss the JOIN_GAME event that brings
    // the cards. Carol gets none, as she is not to play in this round.
    AutoDauber aliceDaubs(*alice), bobDaubs(*bob);
    for (auto* app : {alice.get(), bob.get(), carol.get()})
        joinRoom(*app);
    alice->buy(2);
    bob->buy(1);
    // The first draw proves that the round is running, which makes Carol's purchase below fall
    // inside it.
    ASSERT_TRUE(pumpUntil(host, [&] { return alice->count(core::BingoSFSEvent::NUMBER_DRAW) > 0; }));
    // Carol buys while the round runs: she waits for the next one and hears none of this round.
    carol->buy(1);
    ASSERT_TRUE(pumpUntil(host, [&] { return carol->count(core::BingoSFSEvent::ACK_BUY_CARD) == 1; }));
    EXPECT_TRUE(carol->facade->isUserWaitingForNextGame());
    ASSERT_TRUE(pumpUntil(host, [&] {
        return alice->count(core::BingoSFSEvent::GAME_SUMMARY) && bob->count(core::BingoSFSEvent::GAME_SUMMARY);
    }));

    for (auto* app : {alice.get(), bob.get()}) {
        EXPECT_TRUE(app->playingAtJoin);
        EXPECT_EQ(app->count(core::BingoSFSEvent::ACK_BUY_CARD), 1u);
        EXPECT_EQ(app->count(core::BingoSFSEvent::JOIN_GAME), 1u);
        EXPECT_GT(app->count(core::BingoSFSEvent::NUMBER_DRAW), 4u);
        EXPECT_GT(app->count(core::BingoSFSEvent::ACK_DAUB), 0u);
        EXPECT_GT(app->count(core::BingoSFSEvent::GAME_WINNER), 0u);
        EXPECT_GT(app->count(core::BingoSFSEvent::FINAL_COUNT_DOWN), 0u);
        EXPECT_GT(app->count(core::SmartFoxConnectorEvent::ROOM_INFO_UPDATE), 0u);
        // Without offline mode no request may take the offline server's path.
        EXPECT_EQ(app->count(core::SFSOfflineEvent::SEND_EXT_MSG), 0u);
    }
    // Carol is in the room, so she is told of as many winners as Alice, although the draws and the
    // summary of a round she has no card in do not reach her.
    EXPECT_EQ(alice->count(core::BingoSFSEvent::GAME_WINNER), carol->count(core::BingoSFSEvent::GAME_WINNER));
    // Which of the two gets a bingo first depends on the draw, so their acknowledged claims are
    // added up.
    EXPECT_GT(alice->count(core::BingoSFSEvent::ACK_BINGO_CALL) + bob->count(core::BingoSFSEvent::ACK_BINGO_CALL), 0u);
    EXPECT_EQ(carol->count(core::BingoSFSEvent::JOIN_GAME), 0u);
    EXPECT_EQ(carol->count(core::BingoSFSEvent::NUMBER_DRAW), 0u);
    EXPECT_EQ(carol->count(core::BingoSFSEvent::GAME_SUMMARY), 0u);
    // The last count-down step ends the round for the app.
    EXPECT_FALSE(*alice->context->injector()->getInstance<bool>(core::BingoSFSProConnector::KEY_IS_ROUND_ACTIVE));
    EXPECT_EQ(alice->last(core::BingoSFSEvent::GAME_SUMMARY).get("ur_game_id").toInt(), alice->facade->currentGameId());

    auto line = platform::Value::object();
    line.set("msg", platform::Value("{\"not\":\"json to me\"}"));
    alice->send(core::SFSProConstants::AENT_MESG_PUBL, line);
    ASSERT_TRUE(pumpUntil(host, [&] { return bob->count(core::BingoSFSEvent::PUBLIC_MSG) == 1; }));
    // Another player's chat line stays the text that was typed.
    EXPECT_EQ(bob->last(core::BingoSFSEvent::PUBLIC_MSG).get("message").toString(), "{\"not\":\"json to me\"}");
    // Alice's request held nothing but the text, so the sender's name was added on the way.
    EXPECT_EQ(bob->last(core::BingoSFSEvent::PUBLIC_MSG).get("sndr_info").get("fname").toString(), "alice");
}

class OfflineLink : public ConnectorLink {
protected:
    // Starts from the parent's timings and changes two: a call every 20 ms, and a pause of 50 ms
    // in place of 500.
    backend::RoundTimings timings() override {
        auto t = ConnectorLink::timings();
        t.callIntervalMs = 20;
        t.pauseBetweenRoundsMs = 50;
        return t;
    }
};

TEST_F(OfflineLink, RoundRequestsGoToTheLocalServerAndTheRealRoundPushesAreDropped) {
    auto app = connectedApp("u1");
    joinRoom(*app);
    // Switched on after the join, so connecting and entering the room still go through the game
    // server, and the app stays in the room where the other player's round will run.
    environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, platform::Value(true));

    // The recording stand-in of the offline server answers a purchase for its local round 1.
    std::vector<platform::Value> requests;
    app->context->eventDispatcher()->addEventListener(
        core::SFSOfflineEvent::SEND_EXT_MSG, [&](platform::events::Event& e) {
            const auto& request = static_cast<core::GameEvent&>(e).eventData()->data();
            requests.push_back(request);
            // Each request is recorded, but only a purchase is answered.
            if (request.get("cmd").toString() != core::SFSProConstants::AEVT_BUY_CARDS) return;
            auto data = platform::Value::object();
            data.set("cards", platform::Value(1));
            // ur_game_id and st_game_id are both 1: the player's round is the one now running, so
            // the facade reports the user as playing and not as waiting.
            data.set("ur_game_id", platform::Value(1));
            data.set("st_game_id", platform::Value(1));
            auto response = platform::Value::object();
            response.set("aevt", platform::Value(core::SFSProConstants::AEVT_BUY_CARDS));
            response.set("data", data);
            // The answer is dispatched from inside the request's own event, so the checks further
            // down need no pumping.
            app->dispatch(std::make_shared<core::SFSOfflineEvent>(core::SFSOfflineEvent::RESPONSE, response));
        });
    app->buy(1);
    for (const char* code : {core::SFSProConstants::AEVT_DAUB_CELL, core::SFSProConstants::AEVT_CHCk_BNGO,
                             core::SFSProConstants::AEVT_CHCk_IBNGO, core::SFSProConstants::AENT_APLY_BSTR,
                             core::SFSProConstants::AEVT_DAUB_FCELL, core::SFSProConstants::AEVT_DAUB_SPECL})
        app->send(code, platform::Value::object());
    app->send(core::SFSProConstants::AEVT_DUMMY_PINGS, platform::Value::object());
    // One purchase and the six codes of the loop make seven. The ping sent after them is not among
    // these, so it does not count as a round request.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].get("xtName").toString(), "BingoRoomExt");
    EXPECT_EQ(requests[0].get("paramObj").get("cards").toInt(), 1);
    EXPECT_TRUE(app->facade->isUserPlayingGame());

    // A real player runs a real round in the same room meanwhile.
    LoopbackPlayer real(server->port(), "real");
    real.start();
    ASSERT_TRUE(pumpUntil(host, [&] { return !real.rooms.empty(); }, {&real.client}));
    real.join("bingo75");
    ASSERT_TRUE(
        pumpUntil(host, [&] { return real.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }, {&real.client}));
    real.buy(1);
    ASSERT_TRUE(pumpUntil(
        host,
        [&] {
            // The two states are counted together, and waiting for more than one lets the round
            // pass. The GM_INPROG check that follows shows that a round did run; without it the
            // zero counts below would prove nothing.
            return real.count(core::SFSProConstants::AEVT_GM_STIDLE) +
                       real.count(core::SFSProConstants::AEVT_GM_WAUSER) >
                   1;
        },
        {&real.client}, std::chrono::seconds(60)));

    EXPECT_GT(real.count(core::SFSProConstants::AEVT_GM_INPROG), 0u);
    for (const auto& type :
         {core::BingoSFSEvent::NUMBER_DRAW, core::BingoSFSEvent::GAME_WINNER, core::BingoSFSEvent::FINAL_COUNT_DOWN,
          core::BingoSFSEvent::JOIN_GAME, core::BingoSFSEvent::GAME_SUMMARY})
        EXPECT_EQ(app->count(type), 0u) << type;
    // The real server's next-round information leaves the local round's id alone.
    EXPECT_EQ(app->facade->currentGameId(), 1);
    // The other player's round is over by now, yet the app is still in its local one.
    EXPECT_TRUE(app->facade->isUserPlayingGame());
}

}  // namespace
