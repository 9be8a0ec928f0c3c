/*
 * Runs GameTimer on the virtual clock and checks the client time, server time and step carried by
 * its tick events. SetUp listens on the context's bus and copies the three numbers of each tick
 * into a list, which the tests compare after advancing the host. The period must be in the
 * environment before the injector creates the timer. The timer is left stopped, so a test starts
 * it when it needs ticks.
 */
#include "core/services/GameTimer.h"

#include <cmath>
#include <ctime>

#include "core/TestEnvironment.h"
#include "core/events/GameTimerEvent.h"
#include "core/mvc/ContextFixture.h"

namespace core::testing {
namespace {

class GameTimerTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        env->set("base_timerDelay", 40);
        clock().setWallTime(kWall);
        context->eventDispatcher()->addEventListener(GameTimerEvent::TIMER, [this](platform::events::Event& e) {
            auto vo = static_cast<GameTimerEvent&>(e).vo();
            ticks.push_back({vo->clientTime(), vo->serverTime(), vo->delta()});
        });
        injector().mapSingleton<GameTimer>();
        timer = injector().getInstance<GameTimer>();
    }
    void TearDown() override {
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    // The cast is valid because ContextFixture builds the host with a VirtualClock.
    platform::host::VirtualClock& clock() { return static_cast<platform::host::VirtualClock&>(host.clock()); }

    struct Tick {
        double client, server, delta;
    };
    static constexpr double kWall = 1'767'225'600'000.0;
    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<GameTimer> timer;
    std::vector<Tick> ticks;
};

TEST_F(GameTimerTest, NoTicksUntilStarted) {
    host.advance(400);
    EXPECT_TRUE(ticks.empty());
    // A value of -1 marks a clock that has not been set yet.
    EXPECT_EQ(timer->clientTime(), -1);
    EXPECT_EQ(timer->serverTime(), -1);
}

TEST_F(GameTimerTest, TicksEvery40msWithWallTimeFirstThenMeasuredSteps) {
    timer->startTimer();
    timer->startTimer();
    host.advance(40);
    ASSERT_EQ(ticks.size(), 1u) << "starting twice changes nothing";
    // The first tick takes the wall time at the moment it fires, 40 ms after kWall, and has no
    // earlier tick to measure from, so its delta is 0.
    EXPECT_EQ(ticks[0].client, kWall + 40);
    EXPECT_EQ(ticks[0].server, -1);
    EXPECT_EQ(ticks[0].delta, 0);
    // Moving the wall clock far back shows that later ticks add measured time instead: the next is
    // still kWall + 80.
    clock().setWallTime(0);
    host.advance(80);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[1].client, kWall + 80) << "after the first tick the wall clock no longer matters";
    EXPECT_EQ(ticks[1].delta, 40);
    EXPECT_EQ(ticks[2].client, kWall + 120);
    EXPECT_EQ(timer->clientTime(), kWall + 120);
}

TEST_F(GameTimerTest, TheServerClockAdvancesByTheSameSteps) {
    timer->initServerTime(1'500'000'000);
    // The server time is given in seconds and kept in milliseconds.
    EXPECT_EQ(timer->serverTime(), 1'500'000'000'000.0);
    timer->startTimer();
    host.advance(40);
    EXPECT_EQ(ticks[0].server, 1'500'000'000'000.0) << "unchanged through the first tick";
    host.advance(80);
    // The first tick has a delta of 0 and the next two add 40 each, hence 80.
    EXPECT_EQ(ticks[2].server, 1'500'000'000'080.0);
    timer->initServerTime(10);
    host.advance(40);
    // Setting the time again restarts from 10 s, so one further tick gives 10,000 + 40.
    EXPECT_EQ(ticks.back().server, 10'040.0);
}

TEST_F(GameTimerTest, PauseAndResumeMakeUpTheGapInOneStep) {
    timer->startTimer();
    host.advance(40);
    timer->pause();
    host.advance(5000);
    EXPECT_EQ(ticks.size(), 1u);
    timer->resume();
    host.advance(40);
    ASSERT_EQ(ticks.size(), 2u);
    // The step covers the 5000 ms pause plus the 40 ms until the next tick, so no client time is
    // lost.
    EXPECT_EQ(ticks[1].delta, 5040);
    EXPECT_EQ(ticks[1].client, ticks[0].client + 5040);
}

TEST_F(GameTimerTest, StopDetachesAndStartAttachesAgain) {
    timer->startTimer();
    host.advance(40);
    timer->stopTimer();
    timer->resume();
    host.advance(200);
    EXPECT_EQ(ticks.size(), 1u) << "resume after stop runs the timer without its handler";
    timer->startTimer();
    host.advance(40);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(GameTimerTest, CleanUpEndsTheTicks) {
    timer->startTimer();
    host.advance(40);
    timer->cleanUp();
    host.advance(400);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(GameTimerTest, TheTimerPeriodIsReadFromTheEnvironment) {
    env->set("base_timerDelay", 100);
    // The singleton made in SetUp keeps its 40 ms period, so it has to be replaced for the new one
    // to read 100. That gives 400 / 100 = 4 ticks.
    injector().unmap<GameTimer>();
    injector().mapSingleton<GameTimer>();
    auto slow = injector().getInstance<GameTimer>();
    slow->startTimer();
    host.advance(400);
    EXPECT_EQ(ticks.size(), 4u);
}

// Builds the expected value from local calendar fields. The tm struct counts years from 1900 and
// months from 0, and a negative tm_isdst lets mktime work out daylight saving for that date.
double localMs(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t)) * 1000;
}

TEST_F(GameTimerTest, ServerDatesAreShiftedOntoTheServerClock) {
    auto plain = timer->parseToServerTime("2026-12-26 10:30:00");
    EXPECT_EQ(plain.dateValue(), localMs(2026, 12, 26, 10, 30, 0)) << "no shift while the server clock is unset";
    EXPECT_NE(lines.back().find("after parse - 2026/12/26 10:30:00"), std::string::npos);

    timer->startTimer();
    host.advance(40);
    // Sets the server one hour ahead of the client time of the first tick, so parsed dates move by
    // 3,600,000 ms.
    timer->initServerTime((kWall + 40 + 3'600'000) / 1000);
    auto shifted = timer->parseToServerTime("2026-12-26 10:30");
    EXPECT_EQ(shifted.dateValue(), localMs(2026, 12, 26, 10, 30, 0) + 3'600'000);

    for (const char* bad : {"", "yesterday", "2026-13-01", "2026-12-26 10", "2026-12-26 10:30:00 extra"}) {
        // Unparsable text gives a NaN date. NaN equals nothing, itself included, so isnan is the
        // way to test for it.
        EXPECT_TRUE(std::isnan(timer->parseToServerTime(bad).dateValue())) << bad;
    }
    // A date without a time means local midnight, and the shift still applies.
    EXPECT_EQ(timer->parseToServerTime("2026-12-26").dateValue(), localMs(2026, 12, 26, 0, 0, 0) + 3'600'000);
}

}  // namespace
}  // namespace core::testing
