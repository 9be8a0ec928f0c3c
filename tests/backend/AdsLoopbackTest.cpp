// Rewarded videos end to end, headless on the virtual clock: the game against the loopback back
// end and its ad network stand-in over real sockets. The back end pays a view once, and only
// when the network saw it watched to the end; the game credits what the back end paid.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "app/StartupRig.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/device/services/ane/chartboost/ANEServiceChartboost.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/services/popup/PopupController.h"
#include "platform/device/LoopbackAdNetwork.h"
#include "platform/render/FrameRenderer.h"
#include "platform/value/Json.h"
#include "support/TempFolder.h"

namespace {

using platform::Value;

// Each reward is JSON text inside a JSON string, hence the escaped quotes. Its keys are the
// currencies: the tests below see "2": 500 arrive as coins and "1": 20 as chips.
constexpr const char* kAdsConfig = R"({
  "buy_card_max_count": 1,
  "events": {
    "hud_icon_coins": {"type": "direct", "data": {"ad_type": "rewarded_video", "location": "hud_icon_coins",
                       "reward": "{\"2\": 500}"}},
    "hud_icon_credits": {"type": "direct", "data": {"ad_type": "rewarded_video", "location": "hud_icon_credits",
                         "reward": "{\"1\": 20}"}},
    "static_back_to_lobby": {"data": {}}
  }
})";

// Runs one guest session per test: a loopback stack configured with kAdsConfig, and an app driven
// by until() and wait(). Balances are compared on both sides, stored() for the server and player()
// for the client, because the two change at different moments.
class AdsLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto file = config.path() / "ads.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the stack is given its path.
        std::ofstream(file) << kAdsConfig;
        stack = std::make_unique<testsupport::LoopbackStack>(std::string(BINGO_SOURCE_DIR) + "/assets", true,
                                                             file.string());
        ASSERT_TRUE(stack->started);
        // The network judges a view by the game's virtual time.
        stack->http->setAdNetworkClock([this] { return networkMs.load(); });
        run = std::make_unique<testsupport::AppRun>(stack->bootupUrl(), data.path());
        run->start();
        ASSERT_TRUE(until([&] { return run->click("guestBtn"); }));
        ASSERT_TRUE(until([&] { return run->shell.firstScreenShown(); }));
        wait(3000);
        auto player = run->injector()->getInstance<bingo::BingoPlayer>();
        ASSERT_TRUE(player);
        id = Value(player->id()).toInt64();
        // Fails here, instead of in a later timeout, when the signed-in player is not to be shown
        // ads.
        ASSERT_TRUE(player->getData("show_ads").looseEquals(Value(1)));
    }
    void TearDown() override {
        // The app goes before the stack it talks to. Both are gone before the fixture's members,
        // so the clock callback, which holds this fixture's pointer, does not outlive networkMs.
        run.reset();
        stack.reset();
    }

    // Each check first copies the game's time into networkMs, so the ad network's clock moves only
    // while a test is inside until() or wait().
    bool until(const std::function<bool()>& done, std::int64_t limitMs = 120000) {
        return run->runUntil(
            [&] {
                networkMs = run->host.now();
                return done();
            },
            limitMs);
    }
    void wait(std::int64_t ms) {
        // A condition that never holds turns the limit into the time to spend; the false result is
        // expected and dropped.
        until([] { return false; }, ms);
    }
    std::shared_ptr<platform::device::LoopbackAdNetwork> network() const {
        // Null when the installed extension is of another type; the tests use the result without a
        // check.
        return std::dynamic_pointer_cast<platform::device::LoopbackAdNetwork>(bingo::ANEServiceChartboost::extension);
    }
    // Asks for a video the way the game does, by an event on the root context. The ad data comes
    // from the same text the back end was configured with, so both sides speak of the same reward.
    void watch(const std::string& location) {
        Value entry = *platform::Json::parse(kAdsConfig);
        Value adData = entry.get("events").get(location).get("data");
        run->shell.root()->context()->eventDispatcher()->dispatchEvent(std::make_shared<bingo::AdsEvent>(
            bingo::AdsEvent::SHOW_AD, std::make_shared<bingo::AdsEventVO>(location, "rewarded_video", adData)));
    }
    // Finds the first active PopupGeneric, whatever its content, so a null result means that no
    // popup of that type is open.
    std::shared_ptr<bingo::PopupGeneric> rewardPopup() const {
        auto controller = run->injector()->getInstance<core::PopupController>();
        for (const auto& popup : controller->activePopups())
            if (auto generic = std::dynamic_pointer_cast<bingo::PopupGeneric>(popup)) return generic;
        return nullptr;
    }
    // Returns a copy, so a balance taken before a video stays as it was while the server pays. The
    // player must exist, as the lookup's result is dereferenced unchecked.
    backend::Player stored() { return *stack->http->players().find(id); }
    std::shared_ptr<bingo::BingoPlayer> player() const { return run->injector()->getInstance<bingo::BingoPlayer>(); }

    testsupport::TempFolder config;
    testsupport::TempFolder data;
    // Written by until() and read by the clock callback handed to the network; atomic, so the two
    // may run on different threads.
    std::atomic<std::int64_t> networkMs{0};
    std::unique_ptr<testsupport::LoopbackStack> stack;
    std::unique_ptr<testsupport::AppRun> run;
    std::int64_t id = 0;
};

TEST_F(AdsLoopbackTest, AVideoWatchedToTheEndPaysOnceOnTheServer) {
    const auto before = stored();
    const int clientCoins = player()->coins();
    watch("hud_icon_coins");
    ASSERT_TRUE(until([&] { return network()->showing() != nullptr; })) << "the video comes on screen";
    wait(6000);
    platform::render::FrameRenderer renderer(1024, 768);
    renderer.renderFrame(*run->shell.stage(), run->shell.gpuStage(), true);
    EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/rewarded_video.png"));
    ASSERT_TRUE(until([&] { return rewardPopup() != nullptr; })) << "the reward popup follows the end of the video";
    EXPECT_FALSE(network()->showing());
    // The server has already paid when the popup opens, while the client's balance still waits for
    // it to be closed.
    EXPECT_EQ(stored().coins, before.coins + 500);
    EXPECT_EQ(player()->coins(), clientCoins) << "nothing shows before the popup closes";
    // Repeats the click until it lands, since the button may not take one as soon as the popup
    // exists.
    ASSERT_TRUE(until([&] { return run->click("closeBtn", rewardPopup()); }));
    wait(1000);
    EXPECT_EQ(player()->coins(), clientCoins + 500);
    EXPECT_EQ(stack->http->adNetwork().reportedViews(), 1);
    // Nothing more arrives for the same view.
    wait(5000);
    EXPECT_EQ(stored().coins, before.coins + 500);
    EXPECT_EQ(player()->coins(), clientCoins + 500);
}

TEST_F(AdsLoopbackTest, AVideoClosedEarlyPaysNothing) {
    const auto before = stored();
    const int clientCoins = player()->coins();
    watch("hud_icon_coins");
    ASSERT_TRUE(until([&] { return network()->showing() != nullptr; }));
    wait(5000);
    ASSERT_TRUE(run->click("closeBtn", network()->showing()));
    // Leaves ample time after the early close for a late report or popup, so the checks below do
    // not pass merely by looking too soon.
    wait(20000);
    EXPECT_FALSE(rewardPopup());
    EXPECT_EQ(stored().coins, before.coins);
    EXPECT_EQ(player()->coins(), clientCoins);
    EXPECT_EQ(stack->http->adNetwork().reportedViews(), 0);
}

TEST_F(AdsLoopbackTest, VideosAtTwoLocationsEachPayTheirOwnReward) {
    const auto before = stored();
    for (const char* location : {"hud_icon_credits", "hud_icon_coins"}) {
        SCOPED_TRACE(location);
        watch(location);
        ASSERT_TRUE(until([&] { return rewardPopup() != nullptr; }));
        // The popup has to be gone before the next round, or rewardPopup() would find this one
        // again and the second video would seem to have paid at once.
        ASSERT_TRUE(until([&] { return run->click("closeBtn", rewardPopup()); }));
        wait(1000);
    }
    const auto after = stored();
    // One location pays chips and the other coins, so a mix-up of the two rewards would show in
    // both balances.
    EXPECT_EQ(after.chips, before.chips + 20);
    EXPECT_EQ(after.coins, before.coins + 500);
    EXPECT_EQ(stack->http->adNetwork().reportedViews(), 2);
}

TEST_F(AdsLoopbackTest, AnInterstitialShowsFullScreenOverTheLobbyAndCloses) {
    const auto before = stored();
    // The trigger is sent only once an interstitial is in the cache; nothing in this test asks for
    // one to be loaded.
    ASSERT_TRUE(until([&] {
        return network()->hasInterstitial(platform::device::AdNetworkExtension::DEFAULT_LOCATION);
    })) << "the network caches an interstitial on its own";
    run->shell.root()->context()->eventDispatcher()->dispatchEvent(std::make_shared<bingo::AdsEvent>(
        bingo::AdsEvent::TRIGGER_AD, std::make_shared<bingo::AdsEventVO>(bingo::AdsEventVO::TRIGGER_ENTER_LOBBY)));
    ASSERT_TRUE(until([&] { return network()->showing() != nullptr; }));
    wait(1500);
    const auto panel = network()->showing();
    ASSERT_TRUE(panel);
    // The panel's parent is the stage itself, not the game's root below it.
    EXPECT_EQ(panel->parent(), run->shell.stage().get()) << "over everything";
    platform::render::FrameRenderer renderer(1024, 768);
    renderer.renderFrame(*run->shell.stage(), run->shell.gpuStage(), true);
    EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/interstitial.png"));
    ASSERT_TRUE(run->click("closeBtn", panel));
    wait(500);
    EXPECT_FALSE(network()->showing());
    EXPECT_FALSE(rewardPopup());
    EXPECT_EQ(stored().coins, before.coins);
    // An interstitial is not a rewarded view: it reports none and leaves the coins alone.
    EXPECT_EQ(stack->http->adNetwork().reportedViews(), 0);
}

}  // namespace
