#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "bingo/commands/room/CmdGmJoinGame.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSGameHost.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/vo/room/VOPlayGameSoundNumberCall.h"
#include "core/TestEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/HttpLoads.h"
#include "platform/storage/SharedObject.h"
#include "support/LoopbackHttpServer.h"

namespace bingo::testing {
namespace {

using platform::Value;

// A whole classic round through the room's commands, headless on the virtual clock: against the
// loopback game server, or (true) with a level-3 player whose round the offline game server plays,
// the join still going to the game server.
class RoomRound : public RoomFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        environment = coretest::TestEnvironment::install();
        environment->set(core::SFSProConnector::KEY_ZONE_PASSWORD, Value(testsupport::kZonePassword));
        environment->set("base_timerDelay", 40);
        backend::GameServerOptions options;
        // The player logs in with the session signature the HTTP login would have given it.
        auto params = Value::object();
        params.set("user_id", "u1");
        params.set("user_sig", options.signer.sign("u1"));
        environment->set(core::GameEnvironment::KEY_ROOT_PARAMS, params);
        environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, Value(offline()));

        options.password = testsupport::kZonePassword;
        options.settingsXml = kRoomSettingsXml;
        options.timings = testsupport::fastTimings();
        options.seed = 11;
        server = std::make_unique<backend::GameServer>(options);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        web.get("/sfs/config.xml", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(testsupport::configFor(server->port()), "text/xml");
        });
        web.start();

        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::SmartFoxConnector>();
        connector->initService(Value(web.url("/sfs/config.xml")));
        if (offline()) startOfflineServer();
        auto bus = context->eventDispatcher();
        for (const char* type :
             {core::SFSConnectorBaseEvent::LOGIN_SUCCESS, core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE,
              core::BingoSFSEvent::ACK_ROOM_JOIN, core::BingoSFSEvent::JOIN_GAME, core::BingoSFSEvent::NUMBER_DRAW,
              core::BingoSFSEvent::GAME_SUMMARY}) {
            bus->addEventListener(type, [this](platform::events::Event& e) {
                seen.push_back(e.type());
                if (e.type() == std::string(core::BingoSFSEvent::NUMBER_DRAW))
                    drawn.push_back(static_cast<core::GameEvent&>(e).eventData()->data().get("new_number").toInt());
            });
        }
        bus->addEventListener(core::SFSOfflineEvent::SEND_EXT_MSG,
                              [this](platform::events::Event&) { ++toOfflineServer; });
        StandInGameScreen::onBall = [this](const VONumberCalling& call) {
            dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND,
                                                      std::make_shared<VOPlayGameSoundNumberCall>(call)));
        };
        connector->connect();
        ASSERT_TRUE(pump([&] { return seen.size() >= 2; })) << "logged in with the room list";
    }
    void TearDown() override {
        RoomFixture::TearDown();
        if (const auto manager = injector().getInstance<OfflineBingoSFSManager>()) manager->cleanUp();
        if (timer) timer->cleanUp();
        connector->cleanUp();
        server->stop();
        coretest::TestEnvironment::uninstall();
    }

    bool offline() const { return GetParam(); }
    void startOfflineServer() {
        platform::storage::SharedObject::setStorageFolder(folder.path());
        auto store = std::make_shared<core::LocalSavedData>();
        store->initialize("radudarove");
        injector().mapValue(store);
        injector().mapSingleton<core::GameTimer>();
        timer = injector().getInstance<core::GameTimer>();
        timer->startTimer();
        OfflineSFSGameHost::mapService(context->injector(), context->eventDispatcher(), OfflineSFSRandom(9));
    }
    // Turns the loop on the virtual clock until the condition holds; the game server keeps its
    // own, real, time. While the loading overlay is up the room waits on real work (its files, the
    // game server's join): the virtual clock keeps no faster than real time then, so that the
    // entry's time-out lapses only when that work really takes that long.
    bool pump(const std::function<bool()>& done, int steps = 40000) {
        for (int i = 0; i < steps && !done(); ++i) {
            if (*overlaysUp > *overlaysDown) {
                const auto before = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const auto passed =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
                        .count();
                host.advance(std::min<std::int64_t>(offline() ? 40 : 10, passed));
            } else {
                host.advance(offline() ? 40 : 10);
            }
            http.poll();
            core::HttpLoads::httpClient().poll();
            if (!offline()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    std::size_t seenCount(const char* type) const {
        return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), type));
    }

    std::shared_ptr<coretest::TestEnvironment> environment;
    std::unique_ptr<backend::GameServer> server;
    testsupport::LoopbackHttpServer web;
    std::shared_ptr<core::SmartFoxConnector> connector;
    std::shared_ptr<core::GameTimer> timer;
    std::vector<std::string> seen;
    std::vector<int> drawn;
    int toOfflineServer = 0;
};

TEST_P(RoomRound, AClassicRoomIsEnteredPlayedToItsSummaryAndLeft) {
    // An older entry started just before is stopped by the newer one.
    enter("room_1_card4");
    host.advance(100);
    enter("room_1_card4");
    // The join's reply, the two libraries and the buy-card screen come in their own time.
    ASSERT_TRUE(pump([&] {
        return seenCount(core::BingoSFSEvent::ACK_ROOM_JOIN) > 0 && librariesLoaded.size() >= 2 && roomView() &&
               roomView()->buyCardView();
    }));
    EXPECT_EQ(trailCount(BingoUIEvent::CLEAN_ROOM), 1u);
    EXPECT_EQ(librariesLoaded, (std::vector<std::string>{"22", "23"}));
    EXPECT_TRUE(context->commandMap()->hasEventCommand(core::BingoSFSEvent::JOIN_GAME,
                                                       platform::mvc::ClassRef::of<CmdGmJoinGame>(),
                                                       platform::mvc::ClassRef::of<core::BingoSFSEvent>()));
    EXPECT_EQ(connector->currentRoomId().rfind("room_1_card4", 0), 0u) << connector->currentRoomId();
    ASSERT_TRUE(roomView());
    ASSERT_TRUE(std::dynamic_pointer_cast<StandInBuyCardView>(roomView()->buyCardView()))
        << "the join reply opens the buy-card screen";
    EXPECT_EQ(*overlaysUp, *overlaysDown);

    // The buy-card screen's purchase, as its mediator sends it.
    auto buy = Value::object();
    buy.set("cards", 2);
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, buy));
    ASSERT_TRUE(pump([&] { return gameScreen() != nullptr; })) << ::testing::PrintToString(seen);
    auto* screen = gameScreen();
    EXPECT_FALSE(roomView()->buyCardView()) << "the game screen replaced the buy-card screen";
    EXPECT_EQ(screen->cardIds, (std::vector<int>{0, 1}));
    EXPECT_EQ(roomModel()->cards().size(), 2u);

    ASSERT_TRUE(pump([&] { return seenCount(core::BingoSFSEvent::GAME_SUMMARY) > 0; }));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(toOfflineServer > 0, offline()) << "the round's requests went to the offline game server";
    // Every number drawn after the join reached the ball caller and the chart, with its letter and colour.
    const auto& balls = screen->balls;
    ASSERT_EQ(balls.size(), drawn.size());
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const int column = (drawn[i] - 1) / 15;
        EXPECT_EQ(balls[i].value(), drawn[i]);
        EXPECT_EQ(balls[i].letter(), std::string(1, "BINGO"[column]));
        EXPECT_EQ(balls[i].color(), column);
        const std::string voice = std::string(1, "bingo"[column]) + std::to_string(drawn[i]);
        EXPECT_NE(std::find(voices.begin(), voices.end(), voice), voices.end()) << voice;
    }

    // The round end: banner, summary behind which the next buy-card screen opens.
    EXPECT_EQ(screen->banner, locale->msg("334"));
    ASSERT_TRUE(pump([&] { return roomView()->buyCardView() != nullptr; }));
    EXPECT_FALSE(roomView()->gameScreenView());
    EXPECT_TRUE(roomModel()->cards().empty());
    const auto summaryAt = std::find(trail.begin(), trail.end(), core::BingoSFSEvent::GAME_SUMMARY);
    ASSERT_NE(summaryAt, trail.end());
    std::vector<std::string> after;
    for (auto it = summaryAt; it != trail.end(); ++it)
        if (*it == BingoRoomEvent::REMOVE_GAMESCREEN || *it == core::PopupCreateEvent::CREATE ||
            *it == BingoRoomEvent::ADD_BUY_CARD || *it == "log:gameSummary")
            after.push_back(*it);
    EXPECT_EQ(after, (std::vector<std::string>{BingoRoomEvent::REMOVE_GAMESCREEN, core::PopupCreateEvent::CREATE,
                                               BingoRoomEvent::ADD_BUY_CARD, "log:gameSummary"}));

    // Leaving the room unmaps what the entry mapped.
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    EXPECT_FALSE(injector().hasMapping<RoomModel>());
    EXPECT_FALSE(injector().hasMapping<RoomView>());
    EXPECT_FALSE(injector().hasMapping<CardModel>());
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, RoomRound, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Offline" : "Online"; });

}  // namespace
}  // namespace bingo::testing
