// The ad network service over a recording extension: starting, the cache queue, the
// availability flags, the notice, the custom id the back end issues and the answers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/device/services/ane/chartboost/ANEServiceChartboost.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/vo/popups/PopupVOGeneric.h"

namespace {

using platform::Value;
using Ext = platform::device::AdNetworkExtension;

// Stands in for the ad network: outgoing calls are written down as text in order, and nothing is
// answered by itself. A cache request stays pending until a test fires the matching notice.
class RecordingExtension : public Ext {
public:
    void start(std::shared_ptr<platform::display::DisplayObjectContainer>, const std::string& appId,
               const std::string& appSignature) override {
        calls.push_back("start " + appId + " " + appSignature);
    }
    void setAutoCacheAds(bool on) override { calls.push_back(on ? "autocache" : "no autocache"); }
    // Tests fill this set by hand; neither cacheRewardedVideo nor a fired cached notice adds to
    // it.
    bool hasRewardedVideo(const std::string& location) const override { return cached.count(location) > 0; }
    void cacheRewardedVideo(const std::string& location) override { calls.push_back("cache " + location); }
    void showInterstitial(const std::string& location) override { calls.push_back("interstitial " + location); }
    // The entry includes the custom id held at that moment, so a test also proves that the id was
    // set before the show. Showing uses the video up, hence the erase.
    void showRewardedVideo(const std::string& location) override {
        calls.push_back("show " + location + " as " + customId_);
        cached.erase(location);
    }
    void setCustomId(const std::string& id) override { customId_ = id; }
    std::string customId() const override { return customId_; }
    // One handler is kept for each kind, and a later one replaces the earlier.
    void addHandler(Notice kind, Handler handler) override { handlers[kind] = std::move(handler); }
    void removeHandler(Notice kind) override { handlers.erase(kind); }

    // Returns false when nobody listens for the kind, which lets a test see that the service has
    // removed its handler.
    bool fire(Notice kind, const std::string& location, int amount = 0, const std::string& error = "") {
        auto it = handlers.find(kind);
        if (it == handlers.end()) return false;
        Notification n;
        n.location = location;
        n.amount = amount;
        n.error = error;
        // The handler is copied because it may call removeHandler while it runs, and that would
        // destroy the function in the map in the middle of its own call.
        auto handler = it->second;
        handler(n);
        return true;
    }
    // Returns the calls since the last take and leaves the list empty. The clear is needed because
    // a moved-from vector has no guaranteed content.
    std::vector<std::string> take() {
        auto out = std::move(calls);
        calls.clear();
        return out;
    }

    std::vector<std::string> calls;
    std::set<std::string> cached;
    std::map<Notice, Handler> handlers;
    std::string customId_;
};

class ANEServiceChartboostTest : public bingotest::HudTestContext {
protected:
    // Everything the service may read at its start is put in place here, but the service itself is
    // created later by startService, so a test can still change the platform, the keys or the
    // extension.
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        Value params = Value::object();
        params.set("chartboost_id", "params-id");
        params.set("chartboost_sig", "params-sig");
        injector().getInstance<core::AppParams>()->setParams(bingo::testing::ModelKeys::model(), params, true);
        env->set(core::GameEnvironment::KEY_PLATFORM, "pc");
        bingo::ANEServiceChartboost::extension = fake;
        // Only generic popups are noted, by title; for other popups the cast gives null and they
        // are skipped.
        context->eventDispatcher()->addEventListener(
            core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
                auto* create = dynamic_cast<core::PopupCreateEvent*>(&e);
                if (auto vo = std::dynamic_pointer_cast<bingo::PopupVOGeneric>(create->vo()->vo))
                    notices.push_back(vo->title.value_or(""));
            });
    }
    // The service cleans up while the extension is still set. The extension and the platform keys
    // are static, so they would leak into the next test if they were not reset.
    void TearDown() override {
        if (service) service->cleanUp();
        bingo::ANEServiceChartboost::extension = nullptr;
        bingo::ANEServiceChartboost::platformKeys.clear();
        HudTestContext::TearDown();
    }

    // With loaded set to false the preloader's COMPLETE event is left out, and the service stays
    // initialized only.
    void startService(bool loaded = true) {
        injector().mapSingleton<bingo::ANEServiceChartboost>();
        service = injector().getInstance<bingo::ANEServiceChartboost>();
        service->initService();
        if (loaded) dispatch(std::make_shared<bingo::PreloaderEvent>(bingo::PreloaderEvent::COMPLETE));
    }
    // The first cache attempt, of the network's default location, succeeds.
    void startAndCacheDefault() {
        // While the default location's cache is pending, other locations only queue up, so it is
        // answered first. The take then drops the start-up calls from the record.
        startService();
        fake->fire(Ext::Notice::RewardedVideoCached, Ext::DEFAULT_LOCATION);
        fake->take();
    }

    // The answer is recorded as the location plus the outcome, for example "coins true". The
    // location is captured by value because the callback can run long after this function has
    // returned.
    void request(const std::string& location, const std::string& reward = R"({"2": 500})") {
        Value adData = Value::object();
        adData.set("location", location);
        adData.set("reward", reward);
        Value data = Value::object();
        data.set("adData", adData);
        data.set("callback", Value::function(platform::Callback([this, location](const Value& watched) {
                     answers.push_back(location + (watched.toBool() ? " true" : " false"));
                 })));
        dispatch(std::make_shared<bingo::AdsEvent>(bingo::AdsEvent::CHARTBOOST_REWARDED_VIDEO,
                                                   std::make_shared<core::EventDataVO>(data)));
    }
    // The back end's answer to the oldest custom-id call not yet answered.
    void issue(const std::string& customId) {
        // These calls are the back-end calls gathered by the fixture, not the extension's record.
        // They stay in the list after being answered, so their positions are remembered to keep a
        // second issue from answering the same call again.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i]->api() != bingo::ANEServiceChartboost::API_CUSTOM_ID || answered.count(i)) continue;
            answered.insert(i);
            Value reply = Value::object();
            reply.set("custom_id", customId);
            calls[i]->successCallback().call({reply});
            return;
        }
        // FAIL ends this helper only; the test that called it carries on.
        FAIL() << "no custom id asked for";
    }
    // Null means that no flag has been mapped for the location yet, which differs from a flag
    // holding false. A flag holding true means no video is available.
    std::shared_ptr<bool> flag(const std::string& location) {
        return injector().hasMapping<bool>("chartboostVideoNA_" + location)
                   ? injector().getInstance<bool>("chartboostVideoNA_" + location)
                   : nullptr;
    }

    std::shared_ptr<RecordingExtension> fake = std::make_shared<RecordingExtension>();
    std::shared_ptr<bingo::ANEServiceChartboost> service;
    std::vector<std::string> answers;
    std::vector<std::string> notices;
    // Positions in the list of back-end calls that issue has already answered.
    std::set<std::size_t> answered;
};

using Calls = std::vector<std::string>;

TEST_F(ANEServiceChartboostTest, StartsTheNetworkWithTheKeysOfThePlatform) {
    struct Case {
        const char* platform;
        std::string expected;
    };
    // Only android gets an entry here, so the pc case shows the keys coming from the app params
    // instead.
    bingo::ANEServiceChartboost::platformKeys["android"] = {"0123456789abcdef01234567",
                                                            "0123456789abcdef0123456789abcdef01234567"};
    for (const Case& c : {Case{"pc", "start params-id params-sig"},
                          Case{"android", "start 0123456789abcdef01234567 0123456789abcdef0123456789abcdef01234567"}}) {
        env->set(core::GameEnvironment::KEY_PLATFORM, c.platform);
        // The old service is cleaned up and unmapped so that the next getInstance builds a new one
        // for the changed platform. The take discards whatever the clean-up recorded.
        if (service) service->cleanUp();
        injector().unmap<bingo::ANEServiceChartboost>();
        fake->take();
        startService();
        EXPECT_EQ(fake->take(), (Calls{c.expected, "autocache", std::string("cache ") + Ext::DEFAULT_LOCATION}));
    }
}

TEST_F(ANEServiceChartboostTest, WithoutAnAdNetworkEveryRequestHearsFalse) {
    // The fixture's fake still exists but is no longer handed to the service, so its empty record
    // at the end shows that nothing reached it.
    bingo::ANEServiceChartboost::extension = nullptr;
    startService();
    request("on_zero_coins");
    for (const char* kind : {bingo::AdsEvent::CHARTBOOST_STATIC, bingo::AdsEvent::CHARTBOOST_VIDEO}) {
        Value data = Value::object();
        data.set("callback", Value::function(platform::Callback([this](const Value& w) {
                     answers.push_back(w.toBool() ? "other true" : "other false");
                 })));
        dispatch(std::make_shared<bingo::AdsEvent>(kind, std::make_shared<core::EventDataVO>(data)));
    }
    EXPECT_EQ(answers, (Calls{"on_zero_coins false", "other false", "other false"}));
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(ANEServiceChartboostTest, ALocationThatFailsToLoadShowsTheNoticeAndIsNeverAskedAgain) {
    startAndCacheDefault();
    request("on_zero_coins");
    EXPECT_EQ(fake->take(), Calls{"cache on_zero_coins"});
    // One failure notice does three things: it raises the location's flag, shows the notice and
    // answers the waiting request with false.
    fake->fire(Ext::Notice::RewardedVideoFailedToLoad, "on_zero_coins", 0, "no fill");
    ASSERT_TRUE(flag("on_zero_coins"));
    EXPECT_TRUE(*flag("on_zero_coins"));
    EXPECT_EQ(notices, Calls{"NO VIDEOS!"});
    EXPECT_EQ(answers, Calls{"on_zero_coins false"});

    // The raised flag settles the second request at once: the notice and the false answer come
    // again, but no cache call goes out.
    request("on_zero_coins");
    EXPECT_TRUE(fake->take().empty());
    EXPECT_EQ(notices, (Calls{"NO VIDEOS!", "NO VIDEOS!"}));
    EXPECT_EQ(answers, (Calls{"on_zero_coins false", "on_zero_coins false"}));
}

TEST_F(ANEServiceChartboostTest, ACachedVideoShowsWithTheIssuedIdAndIsCachedAgain) {
    startAndCacheDefault();
    // As the video is already there, the request skips caching and goes straight to asking the
    // back end for an id.
    fake->cached.insert("hud_icon_coins");
    request("hud_icon_coins");
    ASSERT_TRUE(flag("hud_icon_coins"));
    EXPECT_FALSE(*flag("hud_icon_coins"));
    // Nothing is shown until the id arrives; the show and the caching of the next video then
    // follow in that order.
    EXPECT_TRUE(fake->take().empty());
    issue("42|2|500|hud_icon_coins");
    EXPECT_EQ(fake->take(), (Calls{"show hud_icon_coins as 42|2|500|hud_icon_coins", "cache hud_icon_coins"}));

    fake->fire(Ext::Notice::RewardedVideoCompleted, "hud_icon_coins", 500);
    EXPECT_EQ(answers, Calls{"hud_icon_coins true"});
    // Pays once: the handler is gone with the last waiting request.
    EXPECT_FALSE(fake->fire(Ext::Notice::RewardedVideoCompleted, "hud_icon_coins", 500));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ANEServiceChartboostTest, ViewsThatDoNotCompleteAnswerFalse) {
    startAndCacheDefault();
    // Each show is followed by caching the next video of its location.
    auto watch = [this](const std::string& location, bool complete, int amount) {
        fake->cached.insert(location);
        request(location);
        issue("1|1|20|" + location);
        // This answers the caching that followed the show, so the queue is free before the next
        // location is watched.
        fake->fire(Ext::Notice::RewardedVideoCached, location);
        fake->fire(complete ? Ext::Notice::RewardedVideoCompleted : Ext::Notice::RewardedVideoClosed, location, amount);
    };
    // A completion with an amount of 0 counts as not rewarded, so "a" hears false just as the
    // closed "b" does.
    watch("a", true, 0);
    watch("b", false, 0);
    EXPECT_EQ(answers, (Calls{"a false", "b false"})) << "the caller is not left waiting";
    // The location is free again after a close.
    watch("b", true, 20);
    EXPECT_EQ(answers, (Calls{"a false", "b false", "b true"}));
}

TEST_F(ANEServiceChartboostTest, EachCompletionAnswersItsOwnLocationOnce) {
    startAndCacheDefault();
    for (const char* location : {"credits", "coins"})
        fake->cached.insert(location);
    request("credits");
    issue("7|1|20|credits");
    fake->fire(Ext::Notice::RewardedVideoCached, "credits");
    request("coins");
    issue("7|2|500|coins");
    fake->fire(Ext::Notice::RewardedVideoCached, "coins");
    EXPECT_EQ(fake->take(),
              (Calls{"show credits as 7|1|20|credits", "cache credits", "show coins as 7|2|500|coins", "cache coins"}));
    // A second request for a location that is still waiting shows nothing.
    request("coins");
    // The repeated request is refused immediately with false, while the first one for coins keeps
    // waiting and hears true later.
    EXPECT_EQ(answers, Calls{"coins false"});
    // The completions arrive in the opposite order to the shows, so a match by order instead of by
    // location would give the wrong answers.
    fake->fire(Ext::Notice::RewardedVideoCompleted, "coins", 500);
    fake->fire(Ext::Notice::RewardedVideoCompleted, "credits", 20);
    EXPECT_EQ(answers, (Calls{"coins false", "coins true", "credits true"}));
}

TEST_F(ANEServiceChartboostTest, WithoutAnIssuedIdTheVideoIsNotShown) {
    startAndCacheDefault();
    fake->cached.insert("login");
    request("login");
    // Stops the test here if no call was made, since back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    calls.back()->failureCallback().call({Value::object()});
    EXPECT_EQ(answers, Calls{"login false"});
    EXPECT_TRUE(fake->take().empty());
}

TEST_F(ANEServiceChartboostTest, TheQueueServesTheLatestRequestFirst) {
    startService();
    // The default location's cache is deliberately left unanswered, so all three requests have to
    // wait in the queue.
    EXPECT_TRUE(service->isCaching());
    for (const char* location : {"one", "two", "three"})
        request(location);
    EXPECT_EQ(service->queued(), 3u);
    fake->take();
    fake->fire(Ext::Notice::RewardedVideoCached, Ext::DEFAULT_LOCATION);
    EXPECT_EQ(fake->take(), Calls{"cache three"});
    // A failure moves the queue on just as a success does: after "three" comes "two", and "one" is
    // still waiting.
    fake->fire(Ext::Notice::RewardedVideoFailedToLoad, "three", 0, "no fill");
    EXPECT_EQ(fake->take(), Calls{"cache two"});
}

TEST_F(ANEServiceChartboostTest, AnUnansweredCacheIsRepeatedOnceThenFails) {
    startService();
    fake->take();
    // The limit lies between 119000 and 120500: nothing happens at the first mark, and the cache
    // call is repeated by the second.
    host.advance(119000);
    EXPECT_TRUE(fake->calls.empty());
    host.advance(1500);
    EXPECT_EQ(fake->take(), Calls{std::string("cache ") + Ext::DEFAULT_LOCATION});
    // The wait starts afresh with the repeat. At 239500 in total the service is still caching; by
    // 241000 it has given up, flagged the location as not available and made no third attempt.
    host.advance(119000);
    EXPECT_TRUE(service->isCaching());
    host.advance(1500);
    EXPECT_FALSE(service->isCaching());
    EXPECT_TRUE(service->notAvailable(Ext::DEFAULT_LOCATION));
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(ANEServiceChartboostTest, InterstitialsShowAtTheDefaultLocation) {
    startAndCacheDefault();
    Value data = Value::object();
    Value adData = Value::object();
    // The requested location is there to be ignored: the interstitial still goes to the default
    // one.
    adData.set("location", "somewhere");
    data.set("adData", adData);
    data.set("callback", Value::function(platform::Callback(
                             [this](const Value& shown) { answers.push_back(shown.toBool() ? "true" : "false"); })));
    dispatch(std::make_shared<bingo::AdsEvent>(bingo::AdsEvent::CHARTBOOST_STATIC,
                                               std::make_shared<core::EventDataVO>(data)));
    EXPECT_EQ(fake->take(), Calls{std::string("interstitial ") + Ext::DEFAULT_LOCATION});
    // The answer comes with the show itself; no completion notice is fired here, unlike for
    // rewarded videos.
    EXPECT_EQ(answers, Calls{"true"}) << "the caller hears that an advert stood in";
}

}  // namespace
