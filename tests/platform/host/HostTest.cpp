#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/host/HostEvent.h"
#include "platform/host/VirtualClock.h"

namespace platform::host {
namespace {

class HostTest : public ::testing::Test {
protected:
    Host host{std::make_unique<VirtualClock>()};
    std::vector<std::string> seen;
    void note(const std::string& what) { seen.push_back(what + "@" + std::to_string(host.now())); }
};

TEST_F(HostTest, TimersFireAtTheirTimesInOrder) {
    host.setTimeout(100, [&] { note("once"); });
    auto every = host.setInterval(40, [&] { note("tick"); });
    host.advance(130);
    EXPECT_EQ(seen, (std::vector<std::string>{"tick@40", "tick@80", "once@100", "tick@120"}));
    EXPECT_EQ(host.now(), 130);
    EXPECT_TRUE(host.cancel(every));
    host.advance(100);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(HostTest, CallbacksMayCancelAndScheduleDuringTheTurn) {
    Host::Id self = 0;
    self = host.setInterval(10, [&] {
        note("a");
        host.cancel(self);
        host.setTimeout(0, [&] { note("b"); });
    });
    host.advance(30);
    // A zero delay counts as 1 ms, so the new call waits for a later turn.
    EXPECT_EQ(seen, (std::vector<std::string>{"a@10", "b@11"}));
    EXPECT_FALSE(host.isScheduled(self));
}

TEST_F(HostTest, FramesFollowTheStageRate) {
    int frames = 0;
    host.addFrameListener([&] { ++frames; });
    host.advance(1000);
    EXPECT_EQ(frames, 24);
    host.setFrameRate(50);
    frames = 0;
    host.advance(1000);
    EXPECT_EQ(frames, 50);
}

TEST_F(HostTest, TheLoopWakesForTheNextTimerOrFrameOrABusyPollersLook) {
    EXPECT_EQ(host.nextWake(), Host::IDLE_LOOK_MS) << "nothing due: the pollers are still looked at";
    host.setTimeout(100, [] {});
    EXPECT_EQ(host.nextWake(), 100);
    auto frame = host.addFrameListener([] {});
    EXPECT_EQ(host.nextWake(), 42) << "the first frame of 24 a second";
    bool busy = false;
    auto poller = host.addPoller([] {}, [&] { return busy; });
    EXPECT_EQ(host.nextWake(), 42);
    busy = true;
    EXPECT_EQ(host.nextWake(), Host::POLL_INTERVAL_MS) << "a transfer in flight is looked at often";
    host.advance(30);
    EXPECT_EQ(host.nextWake(), 30 + Host::POLL_INTERVAL_MS);
    host.removePoller(poller);
    host.removeFrameListener(frame);
    EXPECT_EQ(host.nextWake(), 100);
}

TEST_F(HostTest, TimersDueShortlyBeforeAFrameWakeTheLoopWithIt) {
    host.addFrameListener([] {});
    // Frames of 24 a second: the first at 42 ms. Against it: [delay or period, repeats, wake].
    const std::vector<std::tuple<std::int64_t, bool, std::int64_t>> cases = {
        {30, false, 42},  // a delayed call waits up to a frame
        {1, false, 1},    // one due a frame or more before stays on its time
        {40, true, 42},   // the game's tick joins the frame
        {10, true, 10},   // a short period does not wait near its next tick
    };
    for (const auto& [ms, repeats, wake] : cases) {
        auto id = repeats ? host.setInterval(ms, [] {}) : host.setTimeout(ms, [] {});
        EXPECT_EQ(host.nextWake(), wake) << ms << (repeats ? " ms repeating" : " ms");
        host.cancel(id);
    }
    // Waking with the frames, a tick of 40 ms still comes 25 times a second.
    int ticks = 0;
    host.setInterval(40, [&] { ++ticks; });
    const std::int64_t end = host.now() + 1000;
    while (host.now() < end) {
        host.clock().waitUntil(std::min(host.nextWake(), end));
        host.turn();
    }
    EXPECT_EQ(ticks, 25);
}

TEST_F(HostTest, EachTurnRunsDeferredTasksPollersThenTimers) {
    host.addPoller([&] { note("poll"); });
    host.setTimeout(5, [&] {
        note("timer");
        host.defer([&] { note("deferred"); });
    });
    host.advance(5);
    host.turn();
    EXPECT_EQ(seen, (std::vector<std::string>{"poll@5", "timer@5", "deferred@5", "poll@5"}));
}

TEST_F(HostTest, LifecycleNoticesAndExit) {
    for (const char* type : {HostEvent::ACTIVATE, HostEvent::DEACTIVATE, HostEvent::BACK_KEY}) {
        host.addEventListener(type, [&, type](events::Event&) { note(type); });
    }
    host.deactivate();
    EXPECT_FALSE(host.isActive());
    host.activate();
    host.backKey();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate@0", "activate@0", "backKey@0"}));

    bool veto = true;
    host.addEventListener(HostEvent::EXITING, [&](events::Event& e) {
        if (veto) e.preventDefault();
    });
    host.requestExit(3);
    EXPECT_FALSE(host.exitRequested());
    veto = false;
    host.setTimeout(50, [&] { host.requestExit(3); });
    EXPECT_EQ(host.run(), 3);
    EXPECT_EQ(host.now(), 50);
}

TEST_F(HostTest, CurrentIsTheLatestLivingHost) {
    EXPECT_EQ(Host::current(), &host);
    auto second = std::make_unique<Host>(std::make_unique<VirtualClock>());
    auto third = std::make_unique<Host>(std::make_unique<VirtualClock>());
    EXPECT_EQ(Host::current(), third.get());
    // Hosts may go in any order; the current one is never a destroyed one.
    second.reset();
    EXPECT_EQ(Host::current(), third.get());
    third.reset();
    EXPECT_EQ(Host::current(), &host);
}

}  // namespace
}  // namespace platform::host
