// The device services of a desktop run against the loopback back end, on the virtual clock: the
// funnel reaches the collector, launch links and pushes pay once, and the background exit.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/device/services/DesktopRatingExtension.h"
#include "bingo/device/services/RateAppService.h"
#include "bingo/device/services/ane/GoogleAnalyticsService.h"
#include "bingo/device/services/ane/MobileDeviceService.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/GameEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/Injector.h"
#include "platform/value/Json.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace {

using platform::Value;
namespace fs = std::filesystem;

// Joins tracker, type and name with colons. A hit without a name keeps the last colon, as in
// "flurry:startSession:".
std::string line(const Value& hit) {
    return hit.get("tracker").toString() + ":" + hit.get("type").toString() + ":" + hit.get("name").toString();
}

// Where each expected line first appears, in order; -1 for one missing or out of order.
std::vector<long> positions(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    // Each search starts after the previous match, so one line cannot serve two expectations. A
    // miss leaves the start where it was, and later entries can still be found: lines a, b, c
    // against expected b, a, c give 1, -1, 2.
    std::vector<long> at;
    std::size_t from = 0;
    for (const auto& want : expected) {
        auto found = std::find(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(), want);
        if (found == lines.end()) {
            at.push_back(-1);
            continue;
        }
        at.push_back(found - lines.begin());
        from = static_cast<std::size_t>(found - lines.begin()) + 1;
    }
    return at;
}

// The back end and the data folder belong to the fixture and outlive each AppRun, so a second run
// on the same folder comes back as the same player. The runs advance a virtual clock, and their
// times are in virtual milliseconds.
class DeviceServicesLoopbackTest : public ::testing::Test {
protected:
    // Logs in as a guest and waits for the first screen, then runs 1.5 s more so that start-up
    // work can settle. A failed ASSERT here leaves only this helper; the calling test goes on.
    void startToLobby(testsupport::AppRun& run) {
        run.autoGuest = true;
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        run.autoGuest = false;
        run.run(1500);
    }
    // Empty while there is no injector or no player yet; callers that turn it into a number need a
    // finished login first.
    std::string playerId(testsupport::AppRun& run) {
        auto player = run.injector() ? run.injector()->getInstance<bingo::BingoPlayer>() : nullptr;
        return player ? player->id() : std::string();
    }
    // Reads the back end's record, not the game's own balance, so it shows what was really paid.
    // An unknown player gives -1; an empty id makes std::stoll throw.
    std::int64_t storedChips(const std::string& id) {
        auto player = stack.http->players().find(std::stoll(id));
        return player ? player->chips : -1;
    }
    // Records the titles of the generic popups the run asks for.
    void watchPopups(testsupport::AppRun& run) {
        // The listener writes to the fixture's titles, so popups of several runs add up there
        // until a test clears them. Popups of other kinds and those without a title are passed
        // over.
        run.shell.watch({core::PopupCreateEvent::CREATE}, [this](platform::events::Event& e) {
            auto* create = dynamic_cast<core::PopupCreateEvent*>(&e);
            auto vo =
                create && create->vo() ? std::dynamic_pointer_cast<bingo::PopupVOGeneric>(create->vo()->vo) : nullptr;
            if (vo && vo->title) titles.push_back(*vo->title);
        });
    }
    bool popupShows(const std::string& title) const { return std::count(titles.begin(), titles.end(), title) > 0; }
    std::vector<std::string> titles;

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
};

TEST_F(DeviceServicesLoopbackTest, FirstSessionFunnelScreensAndPurchaseReachTheCollectorInOrder) {
    ASSERT_TRUE(stack.started);
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    startToLobby(run);
    auto analytics = run.injector()->getInstance<bingo::GoogleAnalyticsService>();
    ASSERT_TRUE(analytics);
    // One purchase is expected to produce three lines below: a transaction and an item for Google
    // Analytics, and an IN_APP_PURCHASE event for Flurry.
    analytics->trackPurchaseEvent("T-1", "andp_12", "andp_12", "Google Play", 4.99, 1, "USD");
    // Gives the queued hits time to be sent before the collector is read.
    run.run(3000);

    std::vector<std::string> lines;
    for (const auto& hit : stack.http->collector().hits())
        lines.push_back(line(hit));
    const std::vector<std::string> expected{"flurry:startSession:",
                                            "flurry:event:APP_PARAMS_LOAD",
                                            "flurry:event:CONFIG_LOAD",
                                            "googleAnalytics:screenview:LoginOptions",
                                            "googleAnalytics:screenview:Login_Complete",
                                            "flurry:event:USER_DATA_LOAD",
                                            "flurry:event:SFS_CONNECTED",
                                            "googleAnalytics:transaction:T-1",
                                            "googleAnalytics:item:andp_12",
                                            "flurry:event:IN_APP_PURCHASE"};
    // Other hits may lie between the expected ones; only their relative order counts.
    const auto at = positions(lines, expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_GE(at[i], 0) << expected[i] << " missing or out of order";

    // Funnel events also reach Google Analytics under "NEW_USERS", and a new player's reach the
    // back end as "NEW_USERS_DEBUG" records.
    bool newUsers = false;
    for (const auto& hit : stack.http->collector().hits("googleAnalytics"))
        newUsers = newUsers ||
                   (hit.get("category").toString() == "NEW_USERS" && hit.get("action").toString() == "SFS_CONNECTED");
    EXPECT_TRUE(newUsers);
    int debugRecords = 0;
    // The "data" of a record is JSON text of its own and needs a second parse. Text that does not
    // parse becomes an empty object and is simply not counted.
    for (const auto& record : stack.http->logs().records("register")) {
        const Value recordData = platform::Json::parseOr(record.get("data").toString(), Value::object());
        if (recordData.get("name").toString() == "NEW_USERS_DEBUG") ++debugRecords;
    }
    EXPECT_GE(debugRecords, 4);
    const std::string id = playerId(run);
    ASSERT_FALSE(id.empty());
    // This loop would pass with no such event at all; the ordered list above already makes sure
    // there is one.
    for (const auto& hit : stack.http->collector().hits("flurry")) {
        if (hit.get("name").toString() == "SFS_CONNECTED") {
            EXPECT_EQ(hit.get("params").get("user_id").toString(), id) << "funnel events carry the player once known";
        }
    }
}

TEST_F(DeviceServicesLoopbackTest, HitsKeptWhileTheCollectorIsDownArriveLaterInOrder) {
    // A collector of its own, named by the boot-up parameters, that refuses every batch at first.
    testsupport::LoopbackHttpServer collector;
    // The handler runs on the HTTP server's threads while the test runs the app, hence the atomic
    // flag and the mutex around accepted.
    std::atomic<bool> down{true};
    std::mutex mutex;
    std::vector<std::string> accepted;
    collector.post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
        // Refuses before anything is recorded, so accepted holds only hits from batches that were
        // answered with success.
        if (down) {
            res.status = 503;
            return;
        }
        std::lock_guard lock(mutex);
        const Value body = platform::Json::parseOr(req.body, Value::object());
        for (const auto& hit : body.get("hits").elements())
            accepted.push_back(line(hit));
        res.set_content("ok", "text/plain");
    });
    collector.start();
    testsupport::TempFolder assets;
    // The assets are copied because bootup.json is replaced next; the source folder must stay as
    // it is for the other tests.
    fs::copy(fs::path(BINGO_SOURCE_DIR) / "assets", assets.path(), fs::copy_options::recursive);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the stack below is started on this folder.
    std::ofstream(assets.path() / "bootup.json")
        << "{\"game_setup_url\": \"settings/game_setup.xml\", \"locale_url\": \"locale/en.xml\", \"analytics_url\": \""
        << collector.url("/collect") << "\"}";
    testsupport::LoopbackStack own(assets.path().string());
    ASSERT_TRUE(own.started);

    testsupport::AppRun run(own.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
    run.run(2000);
    {
        // Held only for this check. Keeping the lock while the app runs would block the handler
        // that has to take it.
        std::lock_guard lock(mutex);
        EXPECT_TRUE(accepted.empty());
    }
    // Without this, the empty list above could also mean that the app never tried to send.
    EXPECT_GT(collector.requests().size(), 0u) << "batches were tried";
    down = false;
    // Allows up to 120 virtual seconds, since the kept hits arrive only when the app tries again.
    // The predicate takes the lock anew at each check.
    ASSERT_TRUE(run.runUntil(
        [&] {
            std::lock_guard lock(mutex);
            return std::find(accepted.begin(), accepted.end(), "flurry:event:SFS_CONNECTED") != accepted.end();
        },
        120000));
    std::lock_guard lock(mutex);
    const auto at =
        positions(accepted, {"flurry:startSession:", "flurry:event:APP_PARAMS_LOAD", "flurry:event:CONFIG_LOAD",
                             "flurry:event:USER_DATA_LOAD", "flurry:event:SFS_CONNECTED"});
    for (long p : at)
        EXPECT_GE(p, 0);
    // The first hit accepted must be the session start. Had the oldest hits been dropped while the
    // collector was down, another line would stand at position 0.
    EXPECT_EQ(at.front(), 0) << "nothing was lost before the first hit";
}

TEST_F(DeviceServicesLoopbackTest, LaunchLinkPaysOnceAlsoWhenItArrivesTwiceOrAgainAtTheNextStart) {
    ASSERT_TRUE(stack.started);
    Value rewards = Value::object();
    rewards.set("1", 500);
    // The link is issued without naming a player; whoever opens it collects the 500 chips under
    // "1".
    const std::string link = stack.http->deviceRewards().issueLink(rewards, "Welcome back", "A gift from a friend");
    ASSERT_FALSE(link.empty());
    std::string id;
    std::int64_t before = 0;
    {
        // A first run without the link creates the player and gives the balance to compare with.
        // The block ends it before the next run opens the same data folder.
        testsupport::AppRun first(stack.bootupUrl(), data.path());
        startToLobby(first);
        id = playerId(first);
        before = storedChips(id);
    }
    {
        testsupport::AppRun run(stack.bootupUrl(), data.path());
        watchPopups(run);
        run.start();
        // Handed over during start-up, twice.
        run.shell.openUrl(link);
        run.run(200);
        run.shell.openUrl(link);
        ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        ASSERT_TRUE(run.runUntil([&] { return popupShows("Welcome back"); }, 20000));
        // The balance is read after the popup has been asked for: 500 more, not 1000.
        EXPECT_EQ(storedChips(id), before + 500);
    }
    testsupport::AppRun again(stack.bootupUrl(), data.path());
    // The title recorded in the previous run would otherwise count as shown in this one.
    titles.clear();
    watchPopups(again);
    again.start();
    again.shell.openUrl(link);
    ASSERT_TRUE(again.runUntil([&] { return again.shell.firstScreenShown(); }));
    // There is no event to wait for when nothing should happen, so the run gets 6 s in which a
    // wrong popup or payment could appear.
    again.run(6000);
    EXPECT_FALSE(popupShows("Welcome back")) << "a link already collected shows nothing";
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Welcome back"), 0);
    EXPECT_EQ(storedChips(id), before + 500);
}

TEST_F(DeviceServicesLoopbackTest, PushRewardPaysOnceAlsoWhenTheNotificationComesTwice) {
    ASSERT_TRUE(stack.started);
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    watchPopups(run);
    startToLobby(run);
    const std::string id = playerId(run);
    const std::int64_t before = storedChips(id);
    Value rewards = Value::object();
    rewards.set("1", 250);
    // The hash is issued for this one player and travels in the notification as custom.rwd; the
    // title and message alone carry no reward.
    const std::string hash = stack.http->deviceRewards().issuePush(std::stoll(id), rewards, "Daily chips", "Come play");
    Value notification = Value::object();
    notification.set("title", "Daily chips");
    notification.set("message", "Come play");
    Value custom = Value::object();
    custom.set("rwd", hash);
    notification.set("custom", custom);
    // Both sends are expected to answer 1, so the repeat is not turned away at sending; the single
    // payment has to come from what happens afterwards.
    EXPECT_EQ(stack.server->push(id, notification), 1);
    EXPECT_EQ(stack.server->push(id, notification), 1);
    ASSERT_TRUE(run.runUntil([&] { return popupShows("Daily chips"); }, 20000));
    // The first popup alone proves little, so 5 s more are run to let a second payment or popup
    // show itself.
    run.run(5000);
    EXPECT_EQ(storedChips(id), before + 250);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Daily chips"), 1) << "one popup for the two notifications";
}

TEST_F(DeviceServicesLoopbackTest, MinimisedPastTheLimitExitsUnlessAPaymentIsUnderWay) {
    ASSERT_TRUE(stack.started);
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    startToLobby(run);
    auto device = run.injector()->getInstance<bingo::MobileDeviceService>();
    ASSERT_TRUE(device);

    run.shell.minimised(true);
    // One second short of the 240 s limit. Coming back must also restart the count, as the last
    // absence below has to last more than 240 s by itself.
    run.run(239000);
    run.shell.minimised(false);
    EXPECT_FALSE(run.host.exitRequested()) << "back after 239 s: still running";

    auto bus = run.shell.root()->context()->eventDispatcher();
    // Marks a payment as under way before the game is minimised; the 250 s that follow are past
    // the limit and still must not end it.
    bus->dispatchEvent(std::make_shared<core::GameEvent>(bingo::MobileDeviceService::IN_APP_PURCHASE));
    run.shell.minimised(true);
    run.run(250000);
    EXPECT_FALSE(run.host.exitRequested()) << "the player is paying in the store's app";

    run.shell.minimised(false);
    // Ends the exemption. The event names the payment flow in its data, which the lambda builds in
    // place.
    bus->dispatchEvent(std::make_shared<core::GameEvent>(bingo::MobileDeviceService::EXTERNAL_FLOW_END, [] {
        Value d = Value::object();
        d.set("flow", bingo::MobileDeviceService::FLOW_PAYMENT);
        return d;
    }()));
    run.shell.minimised(true);
    // Taken right after minimising, so away measures this absence alone.
    const std::int64_t minimisedAt = run.host.now();
    ASSERT_TRUE(run.runUntil([&] { return run.host.exitRequested(); }, 250000));
    const std::int64_t away = run.host.now() - minimisedAt;
    EXPECT_GT(away, 240000);
    // Leaves 1.1 s after the limit for the exit to be noticed; an exit exactly at 240 s would fail
    // the check above.
    EXPECT_LE(away, 241100);
}

// The ask-to-rate popup's OK sends the player to the store's ratings page and reports it to the
// back end once; an update request opens the same page and reports nothing.
TEST_F(DeviceServicesLoopbackTest, TheRatingPromptOpensTheStorePageAndTheBackEndRecordsIt) {
    ASSERT_TRUE(stack.started);
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    startToLobby(run);
    // The cast gives null if another kind of extension is installed, and the test then stops
    // before using it.
    auto rating = std::dynamic_pointer_cast<bingo::DesktopRatingExtension>(bingo::RateAppService::extension);
    ASSERT_TRUE(rating) << "the desktop has its rating stand-in";
    EXPECT_GE(rating->launches(), 1);
    const std::int64_t id = std::stoll(playerId(run));
    EXPECT_FALSE(stack.http->ratings().hasRated(id));

    auto bus = run.shell.root()->context()->eventDispatcher();
    bus->dispatchEvent(std::make_shared<core::GameEvent>(bingo::RateAppService::SEND_TO_RATE));
    // Waits for both effects, since the report to the back end and the opening of the page need
    // not finish together.
    ASSERT_TRUE(run.runUntil([&] { return stack.http->ratings().hasRated(id) && rating->pagesShown() == 1; }, 20000));
    EXPECT_EQ(stack.http->ratings().pageVisits("google"), 1);

    bus->dispatchEvent(std::make_shared<bingo::BingoEvent>(bingo::BingoEvent::UPDATE_APP));
    // The count goes from 1 to 2, so the update request must open the page again although the
    // player has already rated.
    ASSERT_TRUE(run.runUntil([&] { return rating->pagesShown() == 2; }, 20000));
    EXPECT_EQ(stack.http->ratings().pageVisits("google"), 2);
}

}  // namespace
