// The game-server watchdog on the virtual clock: the silence limits of each screen, the two
// reconnect requests before the error popup, and re-arming once the link is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/services/SFSConnectionMonitor.h"
#include "bingo/support/PlayerFixture.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/room/RoomView.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/sfs/SFSConnectorBaseEvent.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {
namespace {

using platform::Value;

enum class Screen { BuyCardWithCards, BuyCardNoCards, GameScreen, LobbyOverRoom, NoRoom };

class WatchdogFixture : public testing::PlayerFixture, protected core::nsViewSetter::Open {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        core::SFSClassesMap().map(injector());
        injector().mapSingleton<core::SmartFoxConnector>();
        connector = injector().getInstance<core::SmartFoxConnector>();
        connector->initService();
        injector().mapSingleton<SFSConnectionMonitor>();
        monitor = injector().getInstance<SFSConnectionMonitor>();
        for (const char* type : {core::SmartFoxConnectorEvent::RECONNECT, core::GameErrorEvent::ERROR}) {
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                std::string line = e.type();
                if (auto* error = dynamic_cast<core::GameErrorEvent*>(&e)) {
                    const Value data = error->errorData()->data();
                    line += ":" + std::to_string(error->errorData()->type()) + " in " + data.get("lastIn").toString() +
                            " out " + data.get("lastOut").toString() + (data.get("reload").toBool() ? " reload" : "");
                }
                seen.push_back(line);
            });
        }
    }
    void TearDown() override {
        monitor->cleanUp();
        connector->cleanUp();
        platform::tween::TweenEngine::shared().killAll();
        PlayerFixture::TearDown();
    }

    void setLevel(int level) { player->setLevel(key, level - player->level()); }
    void onScreen(Screen screen) {
        if (screen == Screen::NoRoom) return;
        auto room = std::make_shared<RoomView>("room_1");
        if (screen == Screen::GameScreen)
            room->setGameScreen(nsViewSetterKey(), std::make_shared<BingoView>());
        else
            room->setBuyCardView(nsViewSetterKey(), std::make_shared<BingoView>());
        injector().mapValue<RoomView>(room);
        if (screen == Screen::LobbyOverRoom) injector().mapValue<LobbyView>(std::make_shared<LobbyView>());
        if (screen == Screen::BuyCardWithCards) {
            // Cards bought for the next round.
            Value response = Value::object();
            response.set("aevt", core::SFSProConstants::AEVT_BUY_CARDS);
            response.set("data", *platform::Json::parse(R"({"cards": 2, "ur_game_id": 5, "st_game_id": 4})"));
            dispatch(std::make_shared<core::SFSOfflineEvent>(core::SFSOfflineEvent::RESPONSE, response));
            ASSERT_TRUE(connector->isUserWaitingForNextGame());
        }
    }
    // A message to the server now, as the link stamps it.
    void traffic() { connector->sendExtMsg(core::SFSProConstants::AENT_MESG_PUBL, Value::object()); }
    // What the link reports once its connection has closed.
    void linkLost() {
        Value data = Value::object();
        data.set("lastIn", static_cast<long long>(connector->lastIncomingTime()));
        data.set("lastOut", static_cast<long long>(connector->lastOutgoingTime()));
        dispatch(std::make_shared<core::SFSConnectorBaseEvent>(core::SFSConnectorBaseEvent::CONNECTION_LOST,
                                                               std::make_shared<core::EventDataVO>(data)));
    }
    // Connected and logged into the zone: the room list has come.
    void linkBack() {
        dispatch(std::make_shared<core::SFSConnectorBaseEvent>(core::SFSConnectorBaseEvent::CONNECTION_SUCCESS));
        dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE));
    }
    long forced() const {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("[SFSConnectionMonitor] - FORCING Disconnection for the reason [") != std::string::npos;
        });
    }
    long reconnects() const { return std::count(seen.begin(), seen.end(), core::SmartFoxConnectorEvent::RECONNECT); }

    std::shared_ptr<core::SmartFoxConnector> connector;
    std::shared_ptr<SFSConnectionMonitor> monitor;
    std::vector<std::string> seen;
};

struct SilenceCase {
    const char* name;
    int level;
    Screen screen;
    // The check at this client time sees the silence below.
    std::int64_t checkAtMs;
    std::int64_t silenceMs;
    bool forced;
};

class SilenceLimits : public WatchdogFixture, public ::testing::WithParamInterface<SilenceCase> {};

// Checks run every 4 s of client time, at 4 s, 8 s, ...: the last message goes out silenceMs
// before one of them.
TEST_P(SilenceLimits, ForceADisconnectionOnlyPastTheScreensLimit) {
    const SilenceCase& c = GetParam();
    setLevel(c.level);
    onScreen(c.screen);
    monitor->initService();
    startTicks();
    host.advance(c.checkAtMs - c.silenceMs);
    traffic();
    host.advance(c.silenceMs - 20);
    EXPECT_EQ(forced(), 0);
    host.advance(40);
    EXPECT_EQ(forced(), c.forced ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SilenceLimits,
    ::testing::Values(SilenceCase{"CardsBought61s", 5, Screen::BuyCardWithCards, 64000, 61000, true},
                      SilenceCase{"CardsBought60s", 5, Screen::BuyCardWithCards, 64000, 60960, false},
                      SilenceCase{"NoCards181s", 5, Screen::BuyCardNoCards, 184000, 181000, true},
                      SilenceCase{"NoCards180s", 5, Screen::BuyCardNoCards, 184000, 180960, false},
                      SilenceCase{"NoCardsPastAMinute", 5, Screen::BuyCardNoCards, 64000, 61000, false},
                      SilenceCase{"GameScreen16s", 5, Screen::GameScreen, 20000, 16000, true},
                      SilenceCase{"GameScreen15s", 5, Screen::GameScreen, 20000, 15960, false},
                      SilenceCase{"LevelFourIsNotWatched", 4, Screen::GameScreen, 20000, 16000, false},
                      SilenceCase{"LobbyOnScreen", 5, Screen::LobbyOverRoom, 200000, 190000, false},
                      SilenceCase{"NoRoom", 5, Screen::NoRoom, 200000, 190000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatchdogFixture, TwoReconnectsThenThePopupAndAWorkingLinkReArmsIt) {
    setLevel(5);
    onScreen(Screen::GameScreen);
    monitor->initService();
    startTicks();
    host.advance(4000);
    traffic();
    host.advance(16000);
    ASSERT_EQ(forced(), 1);

    // The closed link reports its loss: a reconnect request 2 s later, and no checks meanwhile.
    linkLost();
    host.advance(1960);
    EXPECT_EQ(reconnects(), 0);
    host.advance(80);
    EXPECT_EQ(reconnects(), 1);
    EXPECT_EQ(monitor->status(), SFSConnectionMonitor::Status::Reconnecting);
    host.advance(30000);
    EXPECT_EQ(forced(), 1);

    linkLost();
    host.advance(2040);
    EXPECT_EQ(reconnects(), 2);
    linkLost();  // the third loss in a row goes straight to the popup
    host.advance(3000);
    EXPECT_EQ(reconnects(), 2);
    const std::string popup = std::string(core::GameErrorEvent::ERROR) + ":1 in 0 out 4000";
    EXPECT_EQ(seen.back(), popup);

    // The popup's button asks again, and this time the link comes back.
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    linkBack();
    EXPECT_EQ(monitor->status(), SFSConnectionMonitor::Status::Connected);
    EXPECT_EQ(monitor->retryCount(), 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[SFSConnectionMonitor] - STATUS - Connected..."), lines.end());

    // A later silence is caught again, and its loss gets two retries of its own.
    traffic();
    host.advance(20000);
    EXPECT_EQ(forced(), 2);
    linkLost();
    host.advance(2040);
    linkLost();
    host.advance(2040);
    EXPECT_EQ(reconnects(), 5);
    EXPECT_EQ(
        std::count_if(seen.begin(), seen.end(), [](const std::string& s) { return s.rfind("GameErrorEvent", 0) == 0; }),
        1);
}

// A back end that takes the connection but refuses the login (its sessions are gone): each refusal
// is a failed try, so the retries run out, and when the popup's own reconnect is refused as well
// the next popup offers a reload.
TEST_F(WatchdogFixture, RefusedLoginsSpendTheRetriesAndEndInTheReloadPopup) {
    setLevel(5);
    monitor->initService();
    auto refused = [this] {
        dispatch(std::make_shared<core::SFSConnectorBaseEvent>(core::SFSConnectorBaseEvent::CONNECTION_SUCCESS));
        linkLost();
        host.advance(2040);
    };
    linkLost();
    host.advance(2040);
    refused();
    refused();
    ASSERT_EQ(reconnects(), 2);
    ASSERT_EQ(seen.back(), std::string(core::GameErrorEvent::ERROR) + ":1 in 0 out 0") << "the reconnect popup";

    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    refused();
    EXPECT_EQ(reconnects(), 3);
    EXPECT_EQ(seen.back(), std::string(core::GameErrorEvent::ERROR) + ":1 in 0 out 0 reload");

    // Back in the zone, a later loss starts over with its retries and the reconnect popup.
    linkBack();
    EXPECT_EQ(monitor->retryCount(), 0);
    for (int i = 0; i < 3; ++i) {
        linkLost();
        host.advance(2040);
    }
    EXPECT_EQ(seen.back(), std::string(core::GameErrorEvent::ERROR) + ":1 in 0 out 0");
}

TEST_F(WatchdogFixture, AReconnectStillWaitingIsDroppedWhenTheLinkIsBack) {
    setLevel(5);
    monitor->initService();
    linkLost();
    host.advance(1000);
    linkBack();
    host.advance(5000);
    EXPECT_EQ(reconnects(), 0);
    EXPECT_EQ(monitor->retryCount(), 0);
}

}  // namespace
}  // namespace bingo
