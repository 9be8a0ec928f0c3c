// The device service on the virtual clock: local notifications from the application parameters,
// mute in the background and the exit after 240 s there, held back during outside flows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceServicesFixture.h"
#include "bingo/device/events/BingoAIREvent.h"
#include "bingo/device/services/ane/MobileDeviceService.h"
#include "bingo/events/PreloaderEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/services/GameTimer.h"
#include "core/services/sound/SoundManager.h"
#include "platform/device/DeviceExtension.h"
#include "platform/host/HostEvent.h"

namespace bingo {
namespace {

using platform::Value;
using platform::device::DeviceExtension;

// Runs the device service against a shared device extension and a game timer on the virtual clock,
// so minutes in the background pass at once. Tests feed it through the same doors as the
// application: notification lists in the application parameters followed by the start-up event,
// the extension's minimise switch, and the events that open and close outside flows. Effects are
// observed from outside, as shown notifications and as counts of mute, unmute and exit events. An
// exit is just counted, so a test can carry on after it.
class MobileDeviceServiceTest : public testing::DeviceServicesFixture {
protected:
    void SetUp() override {
        DeviceServicesFixture::SetUp();
        DeviceExtension::Details details;
        // Large enough for the service to report a tablet, which the first test checks.
        details.diagonalInches = 10.1;
        // Replaces the display of a notification with a note of its id and title, such as
        // "2:Chips"; the message is dropped.
        DeviceExtension::shared() =
            std::make_shared<DeviceExtension>(details, [this](int id, const std::string& title, const std::string&) {
                shown.push_back(std::to_string(id) + ":" + title);
            });
        // Set before the timer starts, so that it starts with this delay.
        env->set(core::GameEnvironment::KEY_TIMER_DELAY, Value(40));
        injector().mapSingleton<core::GameTimer>();
        injector().getInstance<core::GameTimer>()->startTimer();
        // The counters listen before the service is started, so an event raised during its start
        // would be counted too.
        mutes = count(core::SoundManager::MUTE);
        unmutes = count(core::SoundManager::UN_MUTE);
        injector().mapSingleton<MobileDeviceService>();
        service = injector().getInstance<MobileDeviceService>();
        service->initService();
        exits = std::make_shared<int>(0);
        host.addEventListener(platform::host::HostEvent::EXITING, [n = exits](platform::events::Event&) { ++*n; });
    }
    void TearDown() override {
        // The service is stopped while the extension and the context still exist, and the shared
        // extension is then cleared for the next test.
        service->cleanUp();
        DeviceExtension::shared().reset();
        DeviceServicesFixture::TearDown();
    }
    void notifications(const std::string& json) {
        Value params = Value::object();
        // The list is stored as JSON text inside the parameters, which is what lets a test pass a
        // broken one. It has to be there before the start-up event is dispatched.
        params.set("local_notification", json);
        injector().getInstance<core::AppParams>()->setParams(key, params, true);
        dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    }
    void minimise(bool down) { DeviceExtension::shared()->setMinimised(down); }

    std::shared_ptr<MobileDeviceService> service;
    std::vector<std::string> shown;
    std::shared_ptr<int> mutes, unmutes, exits;
};

TEST_F(MobileDeviceServiceTest, SchedulesTheListedNotificationsTheLaterOfOneIdReplacingTheEarlier) {
    notifications(R"([{"id": 1, "timeSeconds": 60, "title": "Come back", "message": "a"},
                      {"id": 2, "timeSeconds": 30, "title": "Chips", "message": "b"},
                      {"id": 1, "timeSeconds": 90, "title": "Miss you", "message": "c"}])");
    EXPECT_EQ(DeviceExtension::shared()->pendingNotifications(), (std::vector<int>{1, 2}));
    EXPECT_EQ(DeviceExtension::shared()->theme(), "dark");
    // 61 s would be enough for the first entry of id 1, due at 60 s. Its absence shows that it was
    // replaced and not just joined by the 90 s one, which appears by 91 s.
    host.advance(61000);
    EXPECT_EQ(shown, std::vector<std::string>{"2:Chips"});
    host.advance(30000);
    EXPECT_EQ(shown, (std::vector<std::string>{"2:Chips", "1:Miss you"}));
    EXPECT_TRUE(service->isTablet());
}

TEST_F(MobileDeviceServiceTest, MissingOrBrokenListsScheduleNothing) {
    // Scheduled on the extension directly, past the service, to show that a list that cannot be
    // read does not clear what is pending.
    DeviceExtension::shared()->scheduleLocalNotification(5, 100, "Earlier start", "");
    notifications("not json");
    EXPECT_EQ(DeviceExtension::shared()->pendingNotifications(), std::vector<int>{5})
        << "one an earlier start scheduled stays pending";
}

TEST_F(MobileDeviceServiceTest, BackInTimeKeepsRunningAndAStayPastTheLimitEndsTheApp) {
    minimise(true);
    EXPECT_EQ(*mutes, 1);
    // One second short of the limit. Coming back now has to cancel the exit, and the next stay has
    // to count from zero: with 239 s carried over, it would end almost at once.
    host.advance(239000);
    minimise(false);
    EXPECT_EQ(*unmutes, 1);
    EXPECT_FALSE(service->inBackground());
    EXPECT_EQ(*exits, 0);

    minimise(true);
    const std::int64_t at = host.now();
    // Exactly 240 s is not yet past the limit. The further 1.1 s leave room for the next periodic
    // check to notice it.
    host.advance(240000);
    EXPECT_EQ(*exits, 0);
    host.advance(1100);
    EXPECT_EQ(*exits, 1) << "at the first check more than 240 s after the minimise";
    EXPECT_LE(host.now() - at, 241100);
}

TEST_F(MobileDeviceServiceTest, OutsideFlowsHoldTheExitUntilTheyEnd) {
    struct Case {
        const char* start;
        const char* end;
    };
    // One flow ends with a purchase callback and the other with a failed login: an unsuccessful
    // end must release the hold as well.
    for (const Case& c : {Case{MobileDeviceService::IN_APP_PURCHASE, BingoAIREvent::PURCHASE_CALLBACK},
                          Case{core::UserLoginEvent::DO_FB_LOGIN, core::UserLoginEvent::FB_APP_LOGIN_FAIL}}) {
        *exits = 0;
        dispatch(std::make_shared<core::GameEvent>(c.start));
        minimise(true);
        // 300 s is well past the limit, so it is the open flow alone that keeps the application
        // running.
        host.advance(300000);
        EXPECT_EQ(*exits, 0) << c.start;
        dispatch(std::make_shared<core::GameEvent>(c.end));
        // Were the stay counted from the minimise, 539 s would have passed by now and the exit
        // would be due. Counted from the end of the flow it is 239 s, and the 3 s below take it
        // over the limit.
        host.advance(239000);
        EXPECT_EQ(*exits, 0) << "the stay counts from the flow's end";
        host.advance(3000);
        EXPECT_EQ(*exits, 1) << c.end;
        // Brings the application back to the foreground, so that the next case begins its own
        // stay.
        minimise(false);
    }
}

}  // namespace
}  // namespace bingo
