// The start-up chain's steps on their own: the player fetch, the load-failure reload, the error
// popups' contents and the first-screen decision.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/app/CmdAppLoadFail.h"
#include "bingo/commands/app/CmdAppPreloaderComplete.h"
#include "bingo/commands/app/CmdAppUserGet.h"
#include "bingo/commands/app/CmdErrorEvent.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/support/ModelKeys.h"
#include "core/TestEnvironment.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// Fixture with a running game timer and one shared player. Tests map only the command they are
// about and listen for the events it raises.
class StartupCommandsTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        // Set before the timer is created and started, and equal to the 40 advanced below, so the
        // timer has ticked once before a test begins.
        env->set(core::GameEnvironment::KEY_TIMER_DELAY, Value(40));
        injector().mapSingleton<core::GameTimer>();
        // The class mapping is there only to have the injector build the player with its
        // dependencies. It is then swapped for a value mapping, so that commands get this same
        // player instead of a new one on each request.
        injector().mapClass<BingoPlayer>();
        player = injector().getInstance<BingoPlayer>();
        injector().unmap<BingoPlayer>();
        injector().mapValue<BingoPlayer>(player);
        injector().getInstance<core::GameTimer>()->startTimer();
        host.advance(40);
    }
    void TearDown() override {
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }
    // Notes each event of the type in seen, in the order raised. Analytics events add their own
    // kind after a colon, so FRESH_INSTAL can be told from other log events. The id is returned so
    // that the caller can remove the listener.
    platform::events::ListenerId record(const char* type) {
        return context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
            std::string line = e.type();
            if (auto* a = dynamic_cast<UserAnalyticsEvent*>(&e)) line += ":" + a->eventType();
            seen.push_back(line);
        });
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<BingoPlayer> player;
    std::vector<std::string> seen;
};

// Plays the server's answer by hand: the request is caught on the bus, its success callback is
// called with a made-up result, and the clock and the raised events are checked.
TEST_F(StartupCommandsTest, PlayerFetchStartsTheServerClockForEveryPlayer) {
    struct Case {
        int xp;
        const char* created;
        const char* updated;
        bool freshInstall;
    };
    // The rows fix both limits of a fresh install. Equal times count at xp 0 but not at xp 2, and
    // at xp 1 the gap must be under 300 seconds: 10:04:59 is 299 and counts, 10:05:00 is 300 and
    // does not.
    const Case cases[] = {
        {0, "2026-12-01 10:00:00", "2026-12-01 10:00:00", true},
        {1, "2026-12-01 10:00:00", "2026-12-01 10:04:59", true},   // one second short of five minutes
        {1, "2026-12-01 10:00:00", "2026-12-01 10:05:00", false},  // exactly five minutes
        {1, "2026-12-01 10:00:00", "2026-11-30 10:00:00", true},   // updated before created counts as 0
        {2, "2026-12-01 10:00:00", "2026-12-01 10:00:00", false},
        {7, "2026-12-01 10:00:00", "2026-12-01 10:00:00", false},
    };
    context->commandMap()->mapEvent(core::GameAMFCallsEvent::USER_GET, ClassRef::of<CmdAppUserGet>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        seen.clear();
        // Lives for one round only, while the listener below holds a reference to it. That
        // listener therefore has to be removed before the round ends.
        Value call;
        auto listener = context->eventDispatcher()->addEventListener(
            core::AMFServerCallEvent::MAKE, [&call](platform::events::Event& e) {
                auto& event = static_cast<core::AMFServerCallEvent&>(e);
                call = Value::native(event.meta());
            });
        std::vector<platform::events::ListenerId> ids{listener};
        for (const char* type :
             {core::GameAMFCallsEvent::USER_GET_COMPLETE, PreloaderEvent::PROGRESS, UserAnalyticsEvent::LOG_EVENT})
            ids.push_back(record(type));
        dispatch(std::make_shared<core::GameAMFCallsEvent>(core::GameAMFCallsEvent::USER_GET));
        auto meta = call.native<core::AMFServerCallMetaVO>();
        // Without a caught request there is no callback to call, so the test stops here.
        ASSERT_TRUE(meta);
        EXPECT_EQ(meta->api(), "User.get");
        Value info = Value::object();
        info.set("xp", c.xp);
        info.set("level", 1);
        info.set("created_at", c.created);
        info.set("updated_at", c.updated);
        Value result = Value::object();
        result.set("user_info", info);
        // Seconds on the wire, milliseconds in the timer: for xp 7, 1800000007 becomes
        // 1800000007000. The check multiplies as double because that product does not fit a 32-bit
        // int.
        result.set("server_time", 1'800'000'000 + c.xp);
        meta->successCallback().call({result});

        // Exact equality holds because the virtual clock is not advanced between the reply and
        // this line.
        EXPECT_DOUBLE_EQ(injector().getInstance<core::GameTimer>()->serverTime(), (1'800'000'000.0 + c.xp) * 1000);
        std::vector<std::string> expected;
        // The analytics event is expected first, before the fetch is reported complete. Comparing
        // whole lists checks the order and also that no fresh install is logged for the other
        // players.
        if (c.freshInstall) expected.push_back(std::string(UserAnalyticsEvent::LOG_EVENT) + ":FRESH_INSTAL");
        expected.push_back(core::GameAMFCallsEvent::USER_GET_COMPLETE);
        expected.push_back(PreloaderEvent::PROGRESS);
        EXPECT_EQ(seen, expected);
        // Removes the recorders and the request catcher alike. Left in place, the recorders would
        // note each event twice in the next round.
        for (auto id : ids)
            context->eventDispatcher()->removeEventListener(id);
    }
}

// The first screen's decision on the offline game: level 4 and below play locally.
TEST_F(StartupCommandsTest, PlayersUpToLevelFourPlayOffline) {
    context->commandMap()->mapEvent(PreloaderEvent::COMPLETE, ClassRef::of<CmdAppPreloaderComplete>());
    // Holds the callback of the latest asset request, so the test decides when that load finishes.
    platform::Callback lobbyBg;
    context->eventDispatcher()->addEventListener(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, [&](platform::events::Event& e) {
            auto vo = std::dynamic_pointer_cast<core::LoadAssetEventVO>(static_cast<core::GameEvent&>(e).eventData());
            if (vo) lobbyBg = vo->loadCallback;
        });
    // 4 and 5 are the two sides of the limit. The order matters too: the environment keeps its
    // value between rounds, so level 5 passes only if the command overwrites the true left by
    // level 4.
    for (auto [level, offline] : std::vector<std::pair<int, bool>>{{1, true}, {4, true}, {5, false}, {9, false}}) {
        SCOPED_TRACE(level);
        // Refills the shared player in place; the command reads the level from that same mapped
        // instance.
        player->initData(testing::ModelKeys::model(), *platform::Json::parse(R"({"user_info": {"xp": 50, "level": )" +
                                                                             std::to_string(level) + "}}"));
        // Cleared so that the assert below proves a new request in this round, not the callback
        // kept from the last one.
        lobbyBg = {};
        dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
        ASSERT_TRUE(lobbyBg) << "the lobby background is asked for";
        // The load is finished with null in place of a picture; the offline decision has to be
        // made without one.
        lobbyBg.call({Value(nullptr)});
        EXPECT_EQ(env->getBool(core::BingoSFSProConnector::KEY_OFFLINE_MODE), offline);
    }
}

TEST_F(StartupCommandsTest, LoadFailureRecordsAndReloadsAfterFiveSeconds) {
    context->commandMap()->mapEvent(GameLoadFailEvent::FAIL, ClassRef::of<CmdAppLoadFail>());
    int reloads = 0;
    context->eventDispatcher()->addEventListener(core::GameEvent::RELOAD, [&](platform::events::Event&) { ++reloads; });
    dispatch(std::make_shared<GameLoadFailEvent>(GameLoadFailEvent::SFS_CONNECT));
    // Checked before the clock moves: the record is written at once, and only the reload waits.
    EXPECT_NE(core::Log::logTraces().find("APP_LOAD_FAIL - Failed to connect to SFS. Reloading in 5 seconds."),
              std::string::npos);
    // One millisecond short of the five seconds, then the last one, which pins the delay exactly.
    host.advance(4999);
    EXPECT_EQ(reloads, 0);
    host.advance(1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(CmdAppLoadFail::recordText(GameLoadFailEvent::APP_PARAMS),
              "APP_LOAD_FAIL - Failed to load AppParams. Reloading in 5 seconds.");
    // A kind with no text of its own gives an empty record instead of a half-filled sentence.
    EXPECT_EQ(CmdAppLoadFail::recordText(9), "");
}

// A failure that a quiet reload did not mend is told to the player: the no-internet popup, whose
// Reload is the next try, instead of one more reload behind the splash. A start-up that gets
// through makes the next failure a passing one again.
TEST_F(StartupCommandsTest, LoadFailureAgainAfterItsReloadShowsTheNoInternetPopup) {
    context->commandMap()->mapEvent(GameLoadFailEvent::FAIL, ClassRef::of<CmdAppLoadFail>());
    int reloads = 0;
    std::vector<int> errors;
    context->eventDispatcher()->addEventListener(core::GameEvent::RELOAD, [&](platform::events::Event&) { ++reloads; });
    // CmdErrorEvent is not mapped in this test, so the error's type is recorded and nothing goes
    // on to build a popup from it.
    context->eventDispatcher()->addEventListener(core::GameErrorEvent::ERROR, [&](platform::events::Event& e) {
        if (auto* error = dynamic_cast<core::GameErrorEvent*>(&e)) errors.push_back(error->errorData()->type());
    });
    dispatch(std::make_shared<GameLoadFailEvent>(GameLoadFailEvent::APP_PARAMS));
    // RELOAD is only counted and restarts nothing, so the second failure below meets the same
    // context and the same memory of the first.
    host.advance(5000);
    ASSERT_EQ(reloads, 1);
    EXPECT_TRUE(errors.empty()) << "the first failure reloads quietly";

    // The reloaded start-up fails as well (the memory lives on across contexts).
    dispatch(std::make_shared<GameLoadFailEvent>(GameLoadFailEvent::APP_PARAMS));
    // Twice the reload delay, so a second reload that was merely late would still be caught.
    host.advance(10000);
    EXPECT_EQ(reloads, 1) << "no second quiet reload";
    EXPECT_EQ(errors, std::vector<int>{core::GameErrorEvent::TYPE_NO_INTERNET});

    // The decision rests on this count in the app's memory. Back at 0, the next failure counts as
    // a first one and reloads quietly again.
    AppMemory::of(context->injector())->startup.failedStarts = 0;  // as a finished start-up leaves it
    errors.clear();
    dispatch(std::make_shared<GameLoadFailEvent>(GameLoadFailEvent::SFS_CONNECT));
    host.advance(5000);
    // The counter was never reset, so 2 means one reload from the first failure and one from this
    // third.
    EXPECT_EQ(reloads, 2);
    EXPECT_TRUE(errors.empty());
}

// Calls the static outcomeOf directly: no context is needed, because texts and record are worked
// out from the kind, the data and the time passed in.
TEST(ErrorPopupOutcome, EachKindGivesItsTextsAndRecord) {
    struct Case {
        int kind;
        Value data;
        std::string title, body, errorType, errorMessage, recordData;
        bool immediate;
    };
    // Here message holds another object, while the two after it hold plain text. That difference
    // separates an "AMF Exception" from an "AMF Failure" in the record.
    Value backendFault = Value::object();
    Value inner = Value::object();
    // The popup drops the first word, "E42", but the record keeps the whole message as JSON.
    inner.set("message", "E42 Your session has ended.");
    backendFault.set("message", inner);
    Value netStatus = Value::object();
    netStatus.set("message", "NetStatus Error");
    Value ioError = Value::object();
    ioError.set("message", "IO Error");
    Value lost = Value::object();
    // Times of the last traffic, which the record turns into an age in seconds against the 20000
    // passed below: (20000 - 7500) / 1000 = 12.5 and (20000 - 17000) / 1000 = 3.
    lost.set("lastIn", 7500);
    lost.set("lastOut", 17000);
    const std::string reload = "\n Please click reload to reload the game.";
    // The last row is a kind that outcomeOf does not know: all its texts stay empty, yet immediate
    // is still true.
    const Case cases[] = {
        {core::GameErrorEvent::TYPE_AMF_FAULT, netStatus, "Connection Problem",
         "Looks like you've lost the internet connection." + reload, "AMF Failure", "AMF::NetStatus Error",
         "NetStatus Error", true},
        {core::GameErrorEvent::TYPE_AMF_FAULT, ioError, "Connection Problem", "Something went wrong." + reload,
         "AMF Failure", "AMF::IO Error", "IO Error", true},
        {core::GameErrorEvent::TYPE_AMF_FAULT, backendFault, "Connection Problem", "Your session has ended." + reload,
         "AMF Exception", "AMF::{\"message\":\"E42 Your session has ended.\"}",
         "{\"message\":\"E42 Your session has ended.\"}", true},
        {core::GameErrorEvent::TYPE_SFS_CONNECTION_LOST, lost, "Connection Lost",
         "Connection Lost!\n Please click reconnect.", "SFS Connection Lost", "SFS Connection Lost",
         "SFS Connection Lost! [lastIn:12.5, lastOut:3]", false},
        {core::GameErrorEvent::TYPE_NO_INTERNET, Value("ASSET_LOAD_FILE - a.xml"), "No Internet!",
         "Looks like you've lost the internet connection.\n Please check the internet connection & click reload to "
         "reload the game.",
         "Internet Lost", "NO_INTERNET - ASSET_LOAD_FILE - a.xml", "NO_INTERNET - ASSET_LOAD_FILE - a.xml", true},
        {7, Value(), "", "", "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + c.errorMessage);
        auto out = CmdErrorEvent::outcomeOf(c.kind, c.data, 20000);
        EXPECT_EQ(out.title, c.title);
        EXPECT_EQ(out.body, c.body);
        EXPECT_EQ(out.errorType, c.errorType);
        EXPECT_EQ(out.errorMessage, c.errorMessage);
        EXPECT_EQ(out.recordData, c.recordData);
        EXPECT_EQ(out.immediate, c.immediate);
    }
}

// Builds a room record with the two fields these tests read: the type, which is matched against
// the list, and the id, which must come through unchanged.
Value room(const std::string& type, int id) {
    Value r = Value::object();
    r.set("room_type", type);
    r.set("room_id", id);
    return r;
}

TEST(FirstScreen, AListedRoomOtherThanBingoIsEnteredElseTheLobby) {
    // Lobby "b" goes in first but has display order 2, so a list built in insertion order would
    // start with room_7_special and fail. The order is given as text, not as a number.
    Value lobbies = Value::object();
    Value second = Value::object();
    second.set("disp_order", "2");
    // "bingo" is listed on purpose. The "bingo never" case then shows that it is refused by name
    // and not merely for being absent from the list.
    second.set("lobby_info", R"(["room_7_special","bingo"])");
    Value first = Value::object();
    first.set("disp_order", "1");
    first.set("lobby_info", R"(["room_1_card4"])");
    lobbies.set("b", second);
    lobbies.set("a", first);
    const Value list = CmdAppPreloaderComplete::buildLobbyRoomList(lobbies);
    // One room from the first lobby and two from the second. "bingo" stays in the list; it is left
    // out only when a room is chosen.
    ASSERT_EQ(list.length(), 3u);
    EXPECT_EQ(list.at(0).toString(), "room_1_card4") << "lobbies in display order";
    EXPECT_TRUE(lobbies.get("b").get("lobby_info").isArray()) << "the decoded list is stored back";

    struct Case {
        const char* name;
        Value autoEntry, lastPlayed;
        std::string enters;
    };
    // The auto-entry room is tried first, then the last one played. A room passes only if it is
    // listed and is not "bingo"; when neither passes, the result is null and stands for the lobby.
    const Case cases[] = {
        {"auto-entry listed", room("room_7_special", 5), room("room_1_card4", 1), "room_7_special"},
        {"auto-entry unlisted, last played next", room("room_99", 5), room("room_1_card4", 1), "room_1_card4"},
        {"bingo never", room("bingo", 1), room("bingo", 2), ""},
        {"nothing", Value::object(), Value::object(), ""},
        {"undecodable texts count as empty", core::JsonHelpers::jsonObject("{not json"),
         core::JsonHelpers::jsonObject(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value chosen = CmdAppPreloaderComplete::firstRoom(c.autoEntry, c.lastPlayed, list);
        EXPECT_EQ(chosen.isNullish() ? std::string() : chosen.get("room_type").toString(), c.enters);
    }
    // The list holds names only, so the id 5 shows that the record handed in is returned, not
    // something rebuilt from the list.
    EXPECT_EQ(
        CmdAppPreloaderComplete::firstRoom(room("room_7_special", 5), Value::object(), list).get("room_id").toInt(), 5);
    EXPECT_EQ(CmdAppPreloaderComplete::buildLobbyRoomList(Value()).length(), 0u) << "no lobbies, no rooms";
}

}  // namespace
}  // namespace bingo
