// The attribution tracker: the advertising id the login waits for, answered once and in time,
// and the purchase revenue it reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeviceServicesFixture.h"
#include "bingo/device/services/ane/ANEServiceAdjust.h"

namespace bingo {
namespace {

// Checks the attribution tracker against a fake extension that stores what it is given and keeps
// the Google id callback, so a test decides when, or whether, the id arrives. A test puts the fake
// in place before it starts the service, asks for the id, and moves the virtual clock to play the
// answer against the time-out. Without a fake the service runs as if there were no SDK.
class FakeAdjust : public ANEServiceAdjust::Extension {
public:
    void start(const ANEServiceAdjust::Config& config) override { started.push_back(config); }
    void sendFirstPackages() override {}
    void getGoogleAdId(std::function<void(const std::string&)> answer) override { pending = std::move(answer); }
    std::string getIdfa() override { return "idfa-1"; }
    void trackEvent(const ANEServiceAdjust::TrackedEvent& event) override { tracked.push_back(event); }

    std::vector<ANEServiceAdjust::Config> started;
    std::vector<ANEServiceAdjust::TrackedEvent> tracked;
    std::function<void(const std::string&)> pending;
};

class AttributionTrackerTest : public testing::DeviceServicesFixture {
protected:
    // The extension is static and would outlive this test, so it is cleared here; otherwise the
    // next test would start with this one's fake.
    void TearDown() override {
        ANEServiceAdjust::extension.reset();
        DeviceServicesFixture::TearDown();
    }
    // Set the extension and STORE_BUILD before calling this, since initService() is what passes
    // the configuration to the extension.
    std::shared_ptr<ANEServiceAdjust> start() {
        injector().mapSingleton<ANEServiceAdjust>();
        auto service = injector().getInstance<ANEServiceAdjust>();
        service->initService();
        return service;
    }
    // Returns a copy of what was answered during the call itself, while results keeps pointing at
    // the live list that later answers fill. Each question gets its own list, so a late answer to
    // an earlier one cannot slip into the newer results.
    std::vector<std::string> ask(ANEServiceAdjust& service) {
        auto answers = std::make_shared<std::vector<std::string>>();
        service.getAdIdOrIdfa([answers](const std::string& id) { answers->push_back(id); });
        results = answers;
        return *answers;
    }
    std::shared_ptr<std::vector<std::string>> results;
};

TEST_F(AttributionTrackerTest, WithoutTheSdkTheAnswerIsNotSupportedAtOnceAndNothingIsTracked) {
    auto service = start();
    EXPECT_EQ(ask(*service), std::vector<std::string>{"ADjust_NotSupported"});
    // With no extension the purchase has nowhere to go, and the call must simply return.
    service->trackPurchase("T", 4.99);
    EXPECT_FALSE(service->initialized());
}

TEST_F(AttributionTrackerTest, TheAdvertisingIdComesOnceEitherFromTheSdkOrTheTimeOut) {
    auto fake = std::make_shared<FakeAdjust>();
    ANEServiceAdjust::extension = fake;
    auto service = start();
    ASSERT_EQ(fake->started.size(), 1u);
    EXPECT_TRUE(fake->started[0].production) << "a store build reports to production";

    EXPECT_TRUE(ask(*service).empty()) << "the Google id comes later";
    // The SDK answers first and the clock then runs past the time-out, so a second entry would
    // mean that the timer was not disarmed.
    fake->pending("gaid-7");
    host.advance(ANEServiceAdjust::AD_ID_TIMEOUT_MS + 100);
    EXPECT_EQ(*results, std::vector<std::string>{"gaid-7"});

    // A second question, left unanswered: 100 ms before the limit there is still nothing, and 200
    // ms later the time-out has answered.
    ask(*service);
    host.advance(ANEServiceAdjust::AD_ID_TIMEOUT_MS - 100);
    EXPECT_TRUE(results->empty());
    host.advance(200);
    EXPECT_EQ(*results, std::vector<std::string>{"ADjust_NotSupported"}) << "an SDK that never answers";
    // This is the callback of the question that has just timed out, still held by the fake.
    fake->pending("late");
    EXPECT_EQ(results->size(), 1u) << "a late answer is not given twice";

    // The platform is changed under a running service, so it must be read at each question. On iOS
    // the id is returned within the call, without the callback.
    env->set(core::GameEnvironment::KEY_PLATFORM, platform::Value("ios"));
    EXPECT_EQ(ask(*service), std::vector<std::string>{"idfa-1"});
    env->set(core::GameEnvironment::KEY_PLATFORM, platform::Value("desktop"));
    EXPECT_EQ(ask(*service), std::vector<std::string>{"ADjust_NotSupported"}) << "no other platform waits for ever";
}

TEST_F(AttributionTrackerTest, PurchasesReportTheirRevenueInDollars) {
    auto fake = std::make_shared<FakeAdjust>();
    ANEServiceAdjust::extension = fake;
    // Has to come before start(), because the started configuration already holds the choice
    // between production and sandbox. The fixture's TearDown puts the flag back.
    BingoAirSettings::STORE_BUILD = false;
    auto service = start();
    EXPECT_FALSE(fake->started.at(0).production) << "a development build reports to the sandbox";
    service->trackPurchase("T", 4.99);
    ASSERT_EQ(fake->tracked.size(), 1u);
    EXPECT_EQ(fake->tracked[0].token, "PURCHASE");
    EXPECT_DOUBLE_EQ(fake->tracked[0].revenue, 4.99);
    EXPECT_EQ(fake->tracked[0].currency, "USD");
    EXPECT_EQ(fake->tracked[0].transactionId, "T");
}

}  // namespace
}  // namespace bingo
