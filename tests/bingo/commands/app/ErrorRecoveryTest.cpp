// Every failure a player can meet, on the virtual clock: its popup (or none), what its button
// raises, the loading overlay, the reconnect with its time-out and room re-entry, and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/commands/app/CmdAppSFSReconnect.h"
#include "bingo/commands/app/CmdBackKeyHandler.h"
#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"
#include "bingo/commands/app/CmdErrorAssetLoadFail.h"
#include "bingo/commands/app/CmdErrorEvent.h"
#include "bingo/commands/app/CmdUIShowLobby.h"
#include "bingo/core/assets/LoadingAnimation.h"
#include "bingo/device/events/AirNativeEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/TestEnvironment.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/assetsloader/AssetLoaderEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/view/ViewPort.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/TestKeys.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// A game-server connector whose round replies the test plays.
class ScriptedConnector : public core::BingoSFSProConnector {
public:
    // Hands the message straight to the inherited response handler, so a test can play a server
    // reply by a plain call.
    void reply(const Value& data) { onExtensionResponse(data); }
};

// Fixture that maps the failure and recovery events to their real commands and records what those
// commands ask for. Popups are only collected here, so a popup's button acts only when the test
// calls press.
class ErrorRecoveryTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        viewport = core::ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 1024, 768),
                                          platform::display::Rectangle(0, 0, 1024, 768), false);
        // Mapped by value, so a command that asks the injector for the viewport gets this very
        // instance.
        injector().mapValue<core::ViewPort>(viewport);
        auto& map = *context->commandMap();
        // Each dispatch below runs its command through this map, the same way for failures,
        // reconnects, back presses and overlay requests.
        map.mapEvent(core::GameErrorEvent::ERROR, ClassRef::of<CmdErrorEvent>());
        map.mapEvent(core::AssetLoaderEvent::LOAD_FAIL, ClassRef::of<CmdErrorAssetLoadFail>());
        map.mapEvent(core::SmartFoxConnectorEvent::RECONNECT, ClassRef::of<CmdAppSFSReconnect>());
        map.mapEvent(AirNativeEvent::BACK_KEY_CLICK, ClassRef::of<CmdBackKeyHandler>());
        for (const char* type : {BingoEvent::LOADING_ANIMATION_ADD, BingoEvent::LOADING_ANIMATION_REMOVE})
            map.mapEvent(type, ClassRef::of<CmdCoreLoadingScreenAddRemove>());
        auto bus = context->eventDispatcher();
        // The cast relies on CREATE being raised with a PopupCreateEvent and no other class. The
        // request is kept whole, because the tests also check its queue flags.
        bus->addEventListener(core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
            popups.push_back(static_cast<core::PopupCreateEvent&>(e).vo());
        });
        // RECONNECT is both recorded here and mapped to its command above, so a press on a
        // reconnect button shows up in raised and also starts a real reconnect.
        for (const char* type :
             {core::GameEvent::RELOAD, core::SmartFoxConnectorEvent::RECONNECT, BingoUIEvent::ENTER_ROOM})
            bus->addEventListener(type, [this](platform::events::Event& e) {
                raised.push_back(e.type());
                // RELOAD and RECONNECT are not BingoUIEvents, so they leave entered as it was;
                // only a room entry replaces it.
                if (auto* ui = dynamic_cast<BingoUIEvent*>(&e)) entered = ui->eventDataAs<EnterRoomEventVO>();
            });
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the environment was installed after the base
        // fixture was up, so it goes first.
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    // Null for an index past the end or a popup whose vo is of another class. Callers that
    // dereference the result first assert the number of popups.
    std::shared_ptr<PopupVOGeneric> popup(std::size_t i) const {
        return i < popups.size() ? std::dynamic_pointer_cast<PopupVOGeneric>(popups[i]->vo) : nullptr;
    }
    // Plays the player's answer by calling the popup's callback with the button number. In these
    // tests 1 is the button that acts and -1 closes the popup without acting.
    void press(std::size_t i, int button) { popup(i)->callback.call({Value(button)}); }
    // Reads the count of open overlay requests, which the add/remove command keeps as an int
    // mapped under a name. No such mapping counts as 0.
    int overlay() {
        auto counter = injector().getInstance<int>(CmdCoreLoadingScreenAddRemove::COUNTER_NAME);
        return counter ? *counter : 0;
    }
    // Every request is counted by itself: add(12) on a free overlay leaves overlay() at 12, and it
    // takes twelve removes to bring it back to 0.
    void add(int times) {
        for (int i = 0; i < times; ++i)
            dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    }
    // Sends one game tick that carries the given client time. Time-outs driven by ticks can so be
    // stepped to an exact value without moving the host's clock.
    void tick(double clientTime) {
        auto vo = std::make_shared<core::GameTimerVO>();
        vo->setClientTime(testkeys::Keys::vo(), clientTime);
        dispatch(std::make_shared<core::GameTimerEvent>(core::GameTimerEvent::TIMER, vo));
    }
    // Made on first use, so a test that never calls it runs without a connector. Later calls find
    // the mapping and return the same singleton, and its state carries on through the test.
    std::shared_ptr<ScriptedConnector> connector() {
        if (!injector().hasMapping<core::SmartFoxConnector>()) {
            // The scripted class is mapped before initService runs, so a lookup made during that
            // call already finds it. The static cast below is valid only because of this mapping.
            injector().mapSingletonOf<core::BingoSFSProConnector, ScriptedConnector>();
            injector().mapSingleton<core::SmartFoxConnector>();
            injector().getInstance<core::SmartFoxConnector>()->initService();
        }
        return std::static_pointer_cast<ScriptedConnector>(injector().getInstance<core::BingoSFSProConnector>());
    }
    // Matches part of a line, so the rest of the line does not matter. The lines are not cleared
    // between steps: once a text was logged this stays true, and a check for its absence must come
    // before that.
    bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<core::ViewPort> viewport;
    // Popup requests in the order they were raised; the index given to popup and press counts from
    // the last clear.
    std::vector<std::shared_ptr<core::PopupCreateEventVO>> popups;
    std::vector<std::string> raised;
    // What the latest room entry carried, null until there was one.
    std::shared_ptr<EnterRoomEventVO> entered;
};

// The six cases share one context and one overlay counter, so each case has to bring the counter
// back to 0 before the next one adds its twelve.
TEST_F(ErrorRecoveryTest, EachFailureEndsInItsPopupAndItsButtonsWayOn) {
    // Builds a load-failure report shaped as the command reads it: the url at the top, the
    // reloadOnFail flag inside a nested reason object.
    auto failReport = [](const std::string& url, bool reloadOnFail) {
        Value reason = Value::object();
        reason.set("reloadOnFail", reloadOnFail);
        Value report = Value::object();
        report.set("url", url);
        report.set("reason", reason);
        return std::make_shared<core::AssetLoaderEvent>(core::AssetLoaderEvent::LOAD_FAIL,
                                                        std::make_shared<core::EventDataVO>(report));
    };
    Value amf = Value::object();
    Value fault = Value::object();
    // The first word does not reach the player: "Error The chips could not be counted." becomes
    // "The chips could not be counted." with the reload sentence after it.
    fault.set("message", "Error The chips could not be counted.");
    amf.set("message", fault);
    Value lost = Value::object();
    lost.set("lastIn", 0);
    lost.set("lastOut", 0);
    struct Case {
        const char* name;
        std::shared_ptr<platform::events::Event> failure;
        // No title means that no popup may appear at all. An empty body beside a title means only
        // that the body is not compared.
        std::optional<std::string> title;
        std::string body;
        bool immediate;
        std::string buttonRaises;
    };
    const Case cases[] = {
        {"remote-call fault", std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_AMF_FAULT, amf),
         "Connection Problem", "The chips could not be counted.\n Please click reload to reload the game.", true,
         core::GameEvent::RELOAD},
        {"game server lost after the retries",
         std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_SFS_CONNECTION_LOST, lost),
         "Connection Lost", "Connection Lost!\n Please click reconnect.", false,
         core::SmartFoxConnectorEvent::RECONNECT},
        {"no internet", std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_NO_INTERNET, Value("x")),
         "No Internet!",
         "Looks like you've lost the internet connection.\n Please check the internet connection & click reload to "
         "reload the game.",
         true, core::GameEvent::RELOAD},
        {"fatal download", failReport("http://res/art/hud.json?v=3", true), "No Internet!", "", true,
         core::GameEvent::RELOAD},
        {"sound download", failReport("http://res/fnal/female_new_1/b1.mp3?v=3", true), std::nullopt, "", true, ""},
        {"download that allows no reload", failReport("app/fnal/fnal_1x2x/x.json", false), std::nullopt, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups.clear();
        raised.clear();
        // More than ten on purpose: a release that stopped at ten would leave the counter at 2.
        add(12);
        dispatch(c.failure);
        if (!c.title) {
            EXPECT_TRUE(popups.empty());
            EXPECT_EQ(overlay(), 12) << "nothing to show, nothing lowered";
            // No popup released these, so the test lowers them itself. Otherwise the next quiet
            // case would start from 12 and read 24.
            for (int i = 0; i < 12; ++i)
                dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
            continue;
        }
        // An assert, because the lines after it dereference the first popup and would crash on an
        // empty list.
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popup(0)->title, c.title);
        if (!c.body.empty()) {
            EXPECT_EQ(popup(0)->body, c.body);
        }
        EXPECT_EQ(popups[0]->showImmediate, c.immediate);
        EXPECT_TRUE(popups[0]->aheadOfQueue) << "said before any offer that waits";
        EXPECT_TRUE(popup(0)->hideClose);
        EXPECT_EQ(overlay(), 0) << "every open overlay request is released, not just ten";
        // A counter of 0 is not enough; the overlay view's own mapping has to be gone as well.
        EXPECT_FALSE(injector().hasMapping<LoadingAnimation>());
        press(0, 1);
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.front(), c.buttonRaises);
        // The button may have raised the overlay again, as a reconnect does, so it is lowered here
        // until the next case can start from 0.
        while (overlay() > 0)
            dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    }
}

// One long story in a single context: each step starts from the overlay, the pending reconnect and
// the room that the step before left behind, so the order of the steps matters.
TEST_F(ErrorRecoveryTest, AReconnectReentersTheRoomAndTimesOutIntoTheWatchdogsRetries) {
    // Called only for the mapping it makes; the reconnect command then has a connector to work
    // with.
    connector();
    // In the lobby: overlay up until the room list, no room entry.
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    EXPECT_EQ(overlay(), 1);
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE));
    EXPECT_EQ(overlay(), 0);
    // The whole list is compared: with no RoomModel mapped, the room list must not bring an
    // ENTER_ROOM after the reconnect.
    EXPECT_EQ(raised, std::vector<std::string>{core::SmartFoxConnectorEvent::RECONNECT});

    // In a room: the room's game-server room is joined again, without going back to the lobby.
    injector().mapSingleton<RoomModel>();
    injector().getInstance<RoomModel>()->init("7", Value::object(), Value(nullptr));
    // The room type "7" and this named id are what the room entry must carry further down, so the
    // entry is built from what is mapped and not from the reconnect event.
    injector().mapValue<int>(std::make_shared<int>(42), "dynamicSFSRoomId");
    raised.clear();
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    // The first tick sets the start of the wait. 5999 is 4999 after it and still in time, while
    // 6000 is exactly 5000 after it and times out.
    tick(1000);
    tick(5999);
    EXPECT_FALSE(logged("Got timeout, disconnecting"));
    tick(6000);
    EXPECT_TRUE(logged("Got timeout, disconnecting")) << "the time-out runs on the game tick";
    EXPECT_EQ(overlay(), 1) << "the timed-out reconnect still waits for a room list";

    // The watchdog retries: the newer reconnect takes the place of the timed-out one.
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    // Still 1 and not 2: the newer reconnect must not add its overlay request on top of the one
    // the timed-out reconnect held.
    EXPECT_EQ(overlay(), 1);
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE));
    EXPECT_EQ(overlay(), 0);
    // Counted instead of compared, since raised also holds the two reconnects. A timed-out
    // reconnect that still listened for the room list would make this 2.
    ASSERT_EQ(std::count(raised.begin(), raised.end(), BingoUIEvent::ENTER_ROOM), 1) << "one room list, one entry";
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->roomType(), "7");
    EXPECT_EQ(entered->dynamicSfsRoomId(), 42);
    EXPECT_FALSE(entered->returnToLobby());

    // The retries spent, the watchdog reports; the popup's button reconnects once more.
    popups.clear();
    // Another reconnect is left to time out, 5000 between its two ticks, so that the error below
    // arrives while that reconnect still holds the overlay.
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    tick(10000);
    tick(15000);
    Value lost = Value::object();
    lost.set("lastIn", 0);
    lost.set("lastOut", 0);
    dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_SFS_CONNECTION_LOST, lost));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popup(0)->title, std::optional<std::string>("Connection Lost"));
    EXPECT_EQ(overlay(), 0);
    raised.clear();
    press(0, 1);
    EXPECT_EQ(raised.front(), core::SmartFoxConnectorEvent::RECONNECT);
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE));
    EXPECT_EQ(overlay(), 0);
    // The reconnect that was pending when the popup came must not answer this room list too, or
    // the room would be entered twice.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), BingoUIEvent::ENTER_ROOM), 1);
}

TEST_F(ErrorRecoveryTest, AReconnectAfterTheLobbyWasAskedForDoesNotEnterTheRoomAgain) {
    connector();
    // Mapped in this test alone, since it is the only one that needs the real lobby command to
    // run.
    context->commandMap()->mapEvent(BingoUIEvent::SHOW_LOBBY, ClassRef::of<CmdUIShowLobby>());
    injector().mapSingleton<RoomModel>();
    injector().getInstance<RoomModel>()->init("10", Value::object(), Value(nullptr));
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
    // Lobby pressed while the link is down: the lobby takes the room down after its start delay,
    // and the room list comes within it.
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
    // Guards the point of the test: the room is still mapped when the list comes. Were it already
    // gone, the missing room entry would prove nothing. The clock is not advanced here, so the
    // lobby's start delay cannot have run out.
    ASSERT_TRUE(injector().hasMapping<RoomModel>());
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE));
    EXPECT_EQ(std::count(raised.begin(), raised.end(), BingoUIEvent::ENTER_ROOM), 0)
        << "the room left is not entered again under the lobby";
    // Two requests were open, the reconnect's and the lobby's; the room list releases one of them,
    // 2 - 1 = 1.
    EXPECT_EQ(overlay(), 1) << "the reconnect's overlay is down; the lobby's stays until it shows";
}

// The command tells the screen by which view is mapped, so mapping and unmapping LobbyView and
// RoomView is all it takes to move the player.
TEST_F(ErrorRecoveryTest, TheBackKeyAsksOnceInTheLobbyAndWarnsOfTheCardsInARound) {
    auto back = [this] { dispatch(std::make_shared<AirNativeEvent>(AirNativeEvent::BACK_KEY_CLICK)); };
    back();
    EXPECT_TRUE(popups.empty()) << "nothing before the first screen";

    injector().mapValue<LobbyView>(std::make_shared<LobbyView>());
    back();
    back();
    ASSERT_EQ(popups.size(), 1u) << "one exit popup at a time";
    EXPECT_EQ(popup(0)->title, std::optional<std::string>("Exit Game"));
    EXPECT_EQ(popup(0)->body, std::optional<std::string>("Are you sure you want to exit the game?"));
    EXPECT_FALSE(popup(0)->hideClose);
    // Closing must not exit, and it must also clear the way for the next question.
    press(0, -1);
    EXPECT_FALSE(host.exitRequested());
    back();
    ASSERT_EQ(popups.size(), 2u) << "closed, the next press asks again";
    press(1, -1);

    // The lobby goes before the room comes, so that the back key finds one screen only.
    injector().unmap<LobbyView>();
    injector().mapValue<RoomView>(std::make_shared<RoomView>());
    back();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popup(2)->body, std::optional<std::string>("Are you sure you want to exit the game?")) << "no cards";
    press(2, -1);
    Value bought = Value::object();
    bought.set("aevt", core::SFSProConstants::AEVT_BUY_CARDS);
    bought.set("ur_game_id", 8);
    bought.set("st_game_id", 7);
    // The connector is first made here, after the check for no cards. The purchase it receives is
    // what changes the warning for the next press.
    connector()->reply(bought);
    back();
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(popup(3)->body, std::optional<std::string>(
                                  "Are you sure you want to exit the game? You will lose all your cards if you do."));

    // The flag is changed while the popup is already open, so it is the value at the time of the
    // button press that decides between reload and exit.
    env->set(core::GameEnvironment::KEY_IS_AIR_BUILD, Value(false));
    press(3, 1);
    // The whole list is compared, so none of the presses before this one raised a reload either.
    EXPECT_EQ(raised, std::vector<std::string>{core::GameEvent::RELOAD}) << "off the device build EXIT reloads";
    env->set(core::GameEnvironment::KEY_IS_AIR_BUILD, Value(true));
    back();
    ASSERT_EQ(popups.size(), 5u);
    press(4, 1);
    EXPECT_TRUE(host.exitRequested()) << "on the device build EXIT ends the app";
}

}  // namespace
}  // namespace bingo
