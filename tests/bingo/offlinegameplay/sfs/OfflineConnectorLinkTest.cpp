#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "bingo/events/BingoUIEvent.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBusBinding.h"
#include "core/TestEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestClient.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using test::OfflineTestHost;

// The local game server on a context bus: its messages go out as the connector's local
// responses and requests to the real server; the game timer's tick comes over the bus.
class BusHost : public OfflineTestHost {
public:
    BusHost(test::OfflineDisk& disk, std::shared_ptr<platform::events::EventDispatcher> bus)
        : OfflineTestHost(disk, 2026),
          _bus(std::move(bus)) {}
    void sendToClient(const platform::Value& envelope) override {
        client.push_back({now, envelope.get("aevt").toString(), envelope.get("data")});
        OfflineSFSBusBinding::sendToClient(*_bus, envelope);
    }
    void sendToServer(const std::string& code, const platform::Value& params) override {
        OfflineSFSBusBinding::sendToServer(*_bus, code, params);
    }
    void raiseEndGame() override { OfflineSFSBusBinding::raiseEndGame(*_bus); }

private:
    std::shared_ptr<platform::events::EventDispatcher> _bus;
};

class OfflineConnectorLink : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        environment = coretest::TestEnvironment::install();
        environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, platform::Value(true));
        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::BingoSFSProConnector>();
        connector->init();
        auto bus = context->eventDispatcher();
        server = std::make_unique<BusHost>(disk, bus);
        server->room = "1";
        server->patterns = test::classicPatterns();
        server->roomData.set("chips", 2);
        server->playerInfo = {"u3", "Player", "fb3", 420, 3, 20};
        server->manager.setModesDocument(test::offlineModes());
        binding = std::make_unique<OfflineSFSBusBinding>(bus, server->manager, [this] { return server->now; });
        server->tick = [bus](double) {
            bus->dispatchEvent(std::make_shared<core::GameEvent>(core::BusListeners::TIMER_TICK));
        };

        const std::map<std::string, std::string> codes{
            {core::BingoSFSEvent::ACK_BUY_CARD, core::SFSProConstants::AEVT_BUY_CARDS},
            {core::BingoSFSEvent::JOIN_GAME, core::SFSProConstants::AENT_JOIN_GAME},
            {core::BingoSFSEvent::NUMBER_DRAW, core::SFSProConstants::AEVT_GM_INPROG},
            {core::BingoSFSEvent::ACK_DAUB, core::SFSProConstants::AEVT_DAUB_CELL},
            {core::BingoSFSEvent::ACK_BINGO_CALL, core::SFSProConstants::AEVT_CHCk_BNGO},
            {core::BingoSFSEvent::ACK_BOOSTER_USE, core::SFSProConstants::AENT_APLY_BSTR},
            {core::BingoSFSEvent::GAME_WINNER, core::SFSProConstants::AEVT_GAME_WINR},
            {core::BingoSFSEvent::FINAL_COUNT_DOWN, core::SFSProConstants::AEVT_GM_FCOUNT},
            {core::BingoSFSEvent::GAME_SUMMARY, core::SFSProConstants::AEVT_GAME_RWDS}};
        for (const auto& [type, code] : codes) {
            bus->addEventListener(type, [this, code = code](platform::events::Event& e) {
                const auto data = static_cast<core::GameEvent&>(e).eventData()->data();
                events.push_back(code);
                client->receive({server->now, code, data});
            });
        }
        bus->addEventListener(core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
            toServer.push_back(static_cast<core::SFSSendCommandEvent&>(e).command());
        });
        client = std::make_unique<test::OfflineTestClient>(
            *server, true,
            [this](const std::string& code, const platform::Value& p) { connector->sendExtMsg(code, p); }, false);
    }
    void TearDown() override {
        client.reset();
        binding.reset();
        server.reset();
        connector->cleanUp();
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }
    std::size_t count(const std::vector<std::string>& list, const std::string& code) const {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), code));
    }

    test::OfflineDisk disk;
    std::shared_ptr<coretest::TestEnvironment> environment;
    std::shared_ptr<core::BingoSFSProConnector> connector;
    std::unique_ptr<BusHost> server;
    std::unique_ptr<OfflineSFSBusBinding> binding;
    std::unique_ptr<test::OfflineTestClient> client;
    std::vector<std::string> events;
    std::vector<std::string> toServer;
};

TEST_F(OfflineConnectorLink, WholeRoundThroughTheConnectorsDiversion) {
    platform::Value buy = platform::Value::object();
    buy.set("cards", 3);
    connector->sendExtMsg(core::SFSProConstants::AEVT_BUY_CARDS, buy);
    EXPECT_TRUE(connector->isUserPlayingGame());
    for (double t = 0; t < 600000 && count(events, core::SFSProConstants::AEVT_GAME_RWDS) == 0; t += 40) {
        server->advance(40);
    }

    // The client's events, in the round's order.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), core::SFSProConstants::AEVT_BUY_CARDS);
    EXPECT_EQ(count(events, core::SFSProConstants::AENT_JOIN_GAME), 1u);
    EXPECT_EQ(count(events, core::SFSProConstants::AEVT_GM_INPROG),
              server->toClient(core::SFSProConstants::AEVT_GM_INPROG).size());
    EXPECT_EQ(static_cast<int>(count(events, core::SFSProConstants::AEVT_DAUB_CELL)), client->daubs);
    EXPECT_EQ(count(events, core::SFSProConstants::AEVT_GAME_WINR),
              server->toClient(core::SFSProConstants::AEVT_GAME_WINR).size());
    EXPECT_GT(count(events, core::SFSProConstants::AEVT_GAME_WINR), 0u);
    EXPECT_EQ(count(events, core::SFSProConstants::AEVT_GM_FCOUNT), 5u);
    EXPECT_EQ(events.back(), core::SFSProConstants::AEVT_GAME_RWDS);
    EXPECT_GT(client->boostersUsed, 0);
    EXPECT_EQ(count(events, core::SFSProConstants::AENT_APLY_BSTR), static_cast<std::size_t>(client->boostersUsed));

    // The final count-down below 1 ended the client's round.
    auto active = injector().getInstance<bool>(core::BingoSFSProConnector::KEY_IS_ROUND_ACTIVE);
    ASSERT_TRUE(active);
    EXPECT_FALSE(*active);

    // The local round's reports go to the real game server.
    EXPECT_EQ(count(toServer, core::SFSProConstants::AEVT_DUMMY_BCARD), 1u);
    EXPECT_EQ(count(toServer, core::SFSProConstants::AEVT_DUMMY_UPDTE), 1u);
    EXPECT_GT(count(toServer, core::SFSProConstants::AEVT_DUMMY_PINGS), 5u);
    EXPECT_EQ(toServer.size(), 2u + count(toServer, core::SFSProConstants::AEVT_DUMMY_PINGS));
    EXPECT_EQ(server->manager.game(), nullptr);
}

TEST_F(OfflineConnectorLink, LobbyMoveDropsTheRoundAndRoomEntryResumesIt) {
    platform::Value buy = platform::Value::object();
    buy.set("cards", 1);
    connector->sendExtMsg(core::SFSProConstants::AEVT_BUY_CARDS, buy);
    while (server->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() < 3) {
        server->advance(40);
    }
    connector->enterLobby();
    EXPECT_EQ(server->manager.game(), nullptr);
    dispatch(std::make_shared<core::GameEvent>(BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER));
    ASSERT_NE(server->manager.game(), nullptr);
    EXPECT_EQ(count(events, core::SFSProConstants::AENT_JOIN_GAME), 2u);
}

}  // namespace
}  // namespace bingo
