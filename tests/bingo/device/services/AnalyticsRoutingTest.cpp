// Funnel events and screen names through the routing command to the trackers, the logger
// records' tracker events with the audience prefixes, and what the trackers send.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DeviceServicesFixture.h"
#include "bingo/commands/app/CmdFloxLogger.h"
#include "bingo/core/services/BingoGoogleAnalytics.h"
#include "bingo/device/services/ane/ANEServiceAdjust.h"
#include "bingo/device/services/ane/ANEServiceFlurry.h"
#include "bingo/device/services/ane/ANEServiceKochava.h"
#include "bingo/device/services/ane/GoogleAnalyticsService.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/platform/commands/CmdUserAnalytics.h"
#include "bingo/vo/logger/LoggerTypeCardBuyVO.h"
#include "bingo/vo/logger/LoggerTypeComeBackReward.h"
#include "bingo/vo/logger/LoggerTypeEnterRoomVO.h"
#include "bingo/vo/logger/LoggerTypeLoaderProgressVO.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "core/events/GameEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// Runs analytics events end to end: a test signs a player in, dispatches a funnel or logger event,
// and the command mapped in SetUp routes it to the trackers. What comes out is read back from the
// loopback server, as tracker hits or as register records, so the checks see what was really
// posted. Both lists grow for the length of a test, which is why the expectations are running
// totals, last entries or filtered names. The logger routing is checked differently, by a subclass
// that records the tracker calls in place of sending them.
class AnalyticsRoutingTest : public testing::DeviceServicesFixture {
protected:
    void SetUp() override {
        DeviceServicesFixture::SetUp();
        context->commandMap()->mapEvent(UserAnalyticsEvent::LOG_EVENT, ClassRef::of<CmdUserAnalytics>(),
                                        ClassRef::of<UserAnalyticsEvent>());
        context->commandMap()->mapEvent(LoggerEvent::LOG_EVENT, ClassRef::of<CmdFloxLogger>(),
                                        ClassRef::of<LoggerEvent>());
        // The base SetUp has already installed the collector and the environment and turned
        // STORE_BUILD on, so the trackers start with all of these in place.
        injector().mapSingleton<GoogleAnalyticsService>();
        injector().mapSingleton<ANEServiceKochava>();
        injector().mapSingleton<ANEServiceFlurry>();
        analytics = injector().getInstance<GoogleAnalyticsService>();
        analytics->initService();
        // Started but not kept in a member, since no test reads its hits. It has to be mapped all
        // the same: one test below unmaps it and the routing then sends nothing.
        injector().getInstance<ANEServiceKochava>()->initService();
        flurry = injector().getInstance<ANEServiceFlurry>();
        flurry->initService();
    }
    // With the defaults the event has a type alone: an empty value and a null json.
    void funnel(const char* type, const std::string& value = "", Value json = Value(nullptr)) {
        dispatch(std::make_shared<UserAnalyticsEvent>(type, value, json));
    }
    // The data parameter of a register record is itself JSON text, so it is parsed before its name
    // can be read. The count covers the whole test so far, not the time since the last call.
    int debugRecords() {
        int n = 0;
        for (const auto& record : registerRecords()) {
            if (parse(record.get("data").toString()).get("name").toString() == "NEW_USERS_DEBUG") ++n;
        }
        return n;
    }

    std::shared_ptr<GoogleAnalyticsService> analytics;
    std::shared_ptr<ANEServiceFlurry> flurry;
};

TEST_F(AnalyticsRoutingTest, FunnelEventsCarryThePlayerOnceKnownAndNewPlayersReachTheBackEnd) {
    // An empty id and level 0 stand for the time before the player data has arrived.
    signIn("", 0);
    funnel(UserAnalyticsEvent::EVENT_APP_PARAMS_LOAD, "first");
    auto flurryHits = hits("flurry");
    // Stops the test here if nothing was posted, because back() on an empty vector is undefined.
    ASSERT_FALSE(flurryHits.empty());
    EXPECT_EQ(flurryHits.back().get("params").toString(), "first") << "no player id yet: the value, not properties";
    EXPECT_EQ(debugRecords(), 1) << "before the player data the level is 0";

    signIn("77", 3);
    Value json = Value::object();
    json.set("room", "Lucky Hall");
    // Collides on purpose with a key the routing adds by itself, to show which of the two wins.
    json.set("user_id", "spoofed");
    funnel(UserAnalyticsEvent::EVENT_ROOM_ENTER, "", json);
    const Value params = hits("flurry").back().get("params");
    EXPECT_EQ(params.get("user_id").toString(), "77") << "the metadata replaces a key of the same name";
    EXPECT_EQ(params.get("build").toString(), "17.0");
    EXPECT_EQ(params.get("room").toString(), "Lucky Hall");
    const auto records = registerRecords();
    ASSERT_EQ(debugRecords(), 2);
    EXPECT_EQ(records.back().get("user_id").toString(), "77");
    // Two layers: the record's data is parsed from text, and the funnel type then sits under its
    // properties, without the EVENT_ prefix of the constant.
    EXPECT_EQ(parse(records.back().get("data").toString()).get("properties").get("eventType").toString(), "ROOM_ENTER");

    // Level 3 above still added a record and level 4 does not, so these two sign-ins pin both
    // sides of the new-player limit.
    signIn("77", 4);
    funnel(UserAnalyticsEvent::EVENT_BINGO);
    EXPECT_EQ(debugRecords(), 2) << "level 4 players are not new";

    // BINGO is sent in this test at level 4 alone, so finding it under NEW_USERS shows that this
    // Google Analytics category does not stop where the debug records do. The loop looks through
    // all the hits because this one need not be the last.
    bool newUsers = false;
    for (const auto& hit : hits("googleAnalytics"))
        newUsers =
            newUsers || (hit.get("category").toString() == "NEW_USERS" && hit.get("action").toString() == "BINGO");
    EXPECT_TRUE(newUsers);
}

// Two of the four types are screens. The exact list shows both that the screens arrive in order
// and that the login event and the unknown type add no screen view.
TEST_F(AnalyticsRoutingTest, ScreenNamesBecomeScreenViewsAndOtherTypesGoNowhere) {
    signIn("77", 5);
    funnel(UserAnalyticsEvent::SCREEN_PURCHASE, "Google Play");
    funnel(UserAnalyticsEvent::EVENT_LOGIN, "Guest");
    funnel(UserAnalyticsEvent::SCREEN_LOGIN_OPTION);
    funnel("SOMETHING_ELSE");
    EXPECT_EQ(names("googleAnalytics", "screenview"), (std::vector<std::string>{"Purcahse", "LoginOptions"}));
    // The login funnel event must not turn up as a Flurry event either; hits with other names do
    // not matter here.
    for (const auto& hit : hits("flurry"))
        EXPECT_NE(hit.get("name").toString(), "LOGIN");
}

TEST_F(AnalyticsRoutingTest, NothingIsRoutedOutsideStoreBuildsOrWithoutARequiredTracker) {
    signIn("77", 1);
    // The two conditions are tried one at a time: the flag is put back before the tracker is
    // unmapped, so each funnel call is held up by a single cause.
    BingoAirSettings::STORE_BUILD = false;
    funnel(UserAnalyticsEvent::EVENT_CARD_BUY);
    BingoAirSettings::STORE_BUILD = true;
    injector().unmap<ANEServiceKochava>();
    funnel(UserAnalyticsEvent::EVENT_CARD_BUY);
    // Checked once for both calls, as the lists are cumulative. The player is at level 1, where a
    // routed event would also have left a debug record, so the zero below carries information.
    EXPECT_TRUE(names("flurry", "event").empty());
    EXPECT_EQ(debugRecords(), 0);

    // Without the attribution tracker (before the first login has started it) the rest still go.
    injector().mapSingleton<ANEServiceKochava>();
    // Exactly one CARD_BUY after three calls: the two stopped ones were dropped, not queued until
    // the routing worked again.
    funnel(UserAnalyticsEvent::EVENT_CARD_BUY);
    EXPECT_EQ(names("flurry", "event"), std::vector<std::string>{"CARD_BUY"});
}

// Every event and screen view lets its routing command go, on every path, so no command (nor the
// event it holds) outlives the dispatch.
TEST_F(AnalyticsRoutingTest, EveryRoutingEndsItsCommand) {
    signIn("77", 2);
    // Taken before the first dispatch, so commands detained by the set-up do not count against the
    // routing.
    const std::size_t held = context->commandMap()->detainedCount();
    // Dispatches one event, gives deferred work 10 ms of virtual time, and expects the detained
    // count back at the baseline. A command that detains itself and is not released on some path
    // would leave the count one higher.
    auto send = [&](std::shared_ptr<platform::events::Event> event) {
        dispatch(event);
        host.advance(10);
        EXPECT_EQ(context->commandMap()->detainedCount(), held);
    };
    // Three paths through one command: a tracker event, a screen view, and a type it does not
    // know.
    for (const char* type : {UserAnalyticsEvent::EVENT_CARD_BUY, UserAnalyticsEvent::SCREEN_LOBBY, "SOMETHING_ELSE"})
        send(std::make_shared<UserAnalyticsEvent>(type, "v"));
    // The path on which the command gives up early because this is not a store build must release
    // it too.
    BingoAirSettings::STORE_BUILD = false;
    send(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_CARD_BUY, "v"));
    BingoAirSettings::STORE_BUILD = true;
    // Loading progress is neither recorded nor tracked, so this is the logger command's path
    // without output.
    send(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_LOADING_PROGRESS,
                                       std::make_shared<LoggerTypeLoaderProgressVO>("stage")));
    send(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, std::make_shared<LoggerTypeTutorial>()));
    // A logger event without a record has to end its command as well, and must not be dereferenced
    // on the way.
    send(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, nullptr));
}

TEST_F(AnalyticsRoutingTest, PurchasesLoginErrorsAndDemographicsReachTheTrackers) {
    signIn("77", 5, R"({"gender": "M"})");
    // Called on the service directly, without an event. The one call feeds two trackers: Flurry
    // gets an IN_APP_PURCHASE event with parameters, Google Analytics a transaction whose name is
    // the transaction id.
    analytics->trackPurchaseEvent("T", "andp_12", "andp_12", "Google Play", 4.99, 1, "USD");
    auto flurryHits = hits("flurry");
    ASSERT_FALSE(flurryHits.empty());
    const Value purchase = flurryHits.back();
    EXPECT_EQ(purchase.get("name").toString(), "IN_APP_PURCHASE");
    EXPECT_EQ(purchase.get("params").get("packId").toString(), "andp_12");
    EXPECT_DOUBLE_EQ(purchase.get("params").get("dollar").toNumber(), 4.99);
    EXPECT_EQ(purchase.get("params").get("qty").toInt(), 1);
    EXPECT_EQ(purchase.get("params").get("transactionId").toString(), "T");
    EXPECT_EQ(names("googleAnalytics", "transaction"), std::vector<std::string>{"T"});

    // Sent twice on purpose: the single Login_Complete below shows that a repeated login in the
    // same context adds no second screen view.
    dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::LOGIN_COMPLETE));
    dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::LOGIN_COMPLETE));
    EXPECT_EQ(names("googleAnalytics", "screenview"), std::vector<std::string>{"Login_Complete"});
    EXPECT_EQ(hits("googleAnalytics").back().get("uid").toString(), "77");

    // The errorId travels to both trackers, as the description of the Google Analytics exception
    // and as the name of the Flurry error. An isFatal of false has to survive as false.
    Value error = Value::object();
    error.set("errorId", "UNCAUGHT_ERROR");
    error.set("isFatal", false);
    error.set("data", "boom");
    dispatch(std::make_shared<core::GameEvent>(core::GameEvent::LOG_ERROR, error));
    const Value exception = hits("googleAnalytics").back();
    EXPECT_EQ(exception.get("type").toString(), "exception");
    EXPECT_EQ(exception.get("description").toString(), "UNCAUGHT_ERROR");
    EXPECT_FALSE(exception.get("fatal").toBool());
    EXPECT_EQ(names("flurry", "error"), std::vector<std::string>{"UNCAUGHT_ERROR"});

    // Demographics only when the player data has them: no age, and a gender only when given.
    struct Case {
        const char* info;
        // Null means that the hit must have no gender key at all, which is different from an empty
        // one.
        const char* gender;
    };
    // The match is exact: "M" gives male and "F" gives female, while a lower-case "m" counts as
    // not given.
    for (const Case& c : {Case{R"({"gender": "M"})", "male"}, Case{R"({"gender": "F"})", "female"},
                          Case{R"({"gender": "m"})", nullptr}, Case{"{}", nullptr}}) {
        // Replaces the player data before the event goes out, so that each hit is built from this
        // case's info and not from the previous one.
        signIn("77", 5, c.info);
        dispatch(std::make_shared<core::GameAMFCallsEvent>(core::GameAMFCallsEvent::USER_GET_COMPLETE));
        const Value user = hits("flurry").back();
        EXPECT_EQ(user.get("type").toString(), "user");
        EXPECT_FALSE(user.has("age"));
        if (c.gender)
            EXPECT_EQ(user.get("gender").toString(), c.gender) << c.info;
        else
            EXPECT_FALSE(user.has("gender")) << c.info;
    }
}

// The tracker routing of the logger records, seen through its hooks.
class RecordingAnalytics : public BingoGoogleAnalytics {
public:
    // Replaces the sending and does not call the base, so nothing is posted. A call becomes one
    // string, such as "Credits|Card Buy|Lucky Hall|200", with "-" for a missing label, which lets
    // whole sequences be compared in order.
    void trackEvent(const std::string& category, const std::string& action, const Label& label, double value) override {
        seen.push_back(category + "|" + action + "|" + label.value_or("-") + "|" + Value(value).toString());
    }
    std::vector<std::string> seen;
};

TEST_F(AnalyticsRoutingTest, LoggerRecordsBecomeAudienceAndPlainTrackerEvents) {
    // The routing names the room in the record itself, for the listeners after it: one router here.
    analytics->cleanUp();
    injector().mapSingleton<RecordingAnalytics>();
    auto recorder = injector().getInstance<RecordingAnalytics>();
    recorder->initService();
    // Clears the list first, so the returned copy holds just the calls that this one record
    // caused.
    auto logged = [&](const char* name, std::shared_ptr<LoggerEventVO> vo) {
        recorder->seen.clear();
        dispatch(std::make_shared<LoggerEvent>(name, vo));
        return recorder->seen;
    };

    signIn("77", 3);
    // The cost of -200 is tracked as 200 credits, while Room and App carry the card count 2. Each
    // event goes out twice, first with the audience prefix and then plain. At level 3 and with no
    // source in the user info that prefix is Organic_NewUser_.
    EXPECT_EQ(
        logged(LoggerEvent::TYPE_CARD_BUY, std::make_shared<LoggerTypeCardBuyVO>("room_2_card4", 2, -200)),
        (std::vector<std::string>{"Organic_NewUser_Credits|Card Buy|Lucky Hall|200", "Credits|Card Buy|Lucky Hall|200",
                                  "Organic_NewUser_Room|Card Buy|Lucky Hall|2", "Room|Card Buy|Lucky Hall|2",
                                  "Organic_NewUser_App|Card Buy|Lucky Hall|2", "App|Card Buy|Lucky Hall|2"}));
    // A campaign source turns the prefix to Inorganic, and level 7 drops the NewUser part. The App
    // pair is gone because it belongs to the first card buy.
    signIn("77", 7, R"({"source": "fb_CMP_12"})");
    EXPECT_EQ(logged(LoggerEvent::TYPE_CARD_BUY, std::make_shared<LoggerTypeCardBuyVO>("room_2_card4", 1, -100)),
              (std::vector<std::string>{"Inorganic_Credits|Card Buy|Lucky Hall|100", "Credits|Card Buy|Lucky Hall|100",
                                        "Inorganic_Room|Card Buy|Lucky Hall|1", "Room|Card Buy|Lucky Hall|1"}))
        << "the first card buy of the context was tracked already";

    // Even at level 1 the tutorial prefix is plain Organic_, without NewUser. The step text
    // becomes the action, with a fixed label and a value of 1.
    signIn("77", 1);
    auto tutorial = std::make_shared<LoggerTypeTutorial>();
    tutorial->step = "3. Daub";
    EXPECT_EQ(logged(LoggerEvent::TYPE_TUTORIAL, tutorial),
              (std::vector<std::string>{"Organic_Tutorial|3. Daub|Lbl|1", "Tutorial|3. Daub|Lbl|1"}));

    EXPECT_TRUE(logged(LoggerEvent::TYPE_ENTER_ROOM, std::make_shared<LoggerTypeEnterRoomVO>("no_such_room")).empty())
        << "a room the settings do not know stops the routing";
    auto comeback = std::make_shared<LoggerTypeComeBackReward>();
    comeback->day = 3;
    // The result is ignored here: what counts is that the come-back day is remembered and labels
    // the next room entry, as "Day 3".
    logged(LoggerEvent::TYPE_COMEBACK_REWARD, comeback);
    const auto entered = logged(LoggerEvent::TYPE_ENTER_ROOM, std::make_shared<LoggerTypeEnterRoomVO>("room_1_card4"));
    // Guards the index below, which reads the fourth call, the plain App event after its prefixed
    // twin.
    ASSERT_GE(entered.size(), 4u);
    EXPECT_EQ(entered[3], "App|Room Enter|Day 3|1");

    const std::size_t before = registerRecords().size();
    EXPECT_TRUE(logged(LoggerEvent::TYPE_LOADING_PROGRESS, std::make_shared<LoggerTypeLoaderProgressVO>("x")).empty());
    EXPECT_EQ(registerRecords().size(), before) << "loading progress is neither recorded nor tracked";
    // The opposite case to loading progress: no tracker call, but one more record for the back
    // end, checked below.
    EXPECT_TRUE(logged(LoggerEvent::TYPE_LOBBY_LOADED, std::make_shared<LoggerEventVO>()).empty());
    EXPECT_EQ(registerRecords().size(), before + 1);
    const Value record = registerRecords().back();
    EXPECT_EQ(record.get("type").toString(), "ANALYTICS");
    EXPECT_EQ(record.get("user_id").toString(), "77");
}

}  // namespace
}  // namespace bingo
