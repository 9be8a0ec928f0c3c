/*
 * Tests easing curves by name, and an engine that moves properties of a target toward new values.
 * Tween durations and delays are in seconds, while update() takes the current time in
 * milliseconds, so a tween of 1.0 made at time 0 ends at 1000. A new tween counts from the
 * engine's present time, which makes the order of to() and update() calls matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Easing.h"
#include "platform/tween/TweenEngine.h"

using namespace platform;
using namespace platform::tween;

TEST(Easing, CurvesStartAtZeroAndEndAtOne) {
    // The name "unknown" is included because an unrecognised name must still give a usable curve.
    for (const char* name :
         {"Linear.easeNone", "Quad.easeOut", "Quad.easeInOut", "Cubic.easeIn", "Strong.easeOut", "Sine.easeInOut",
          "Back.easeOut", "Elastic.easeOut", "Bounce.easeOut", "Bounce.easeIn", "Circ.easeOut", "unknown"}) {
        auto f = Easing::byName(name);
        EXPECT_NEAR(f(0), 0, 1e-9) << name;
        EXPECT_NEAR(f(1), 1, 1e-9) << name;
    }
    EXPECT_DOUBLE_EQ(Easing::byName("Linear.easeNone")(0.25), 0.25);
    EXPECT_EQ(Easing::byName(""), &Easing::quadOut);
    EXPECT_GT(Easing::backOut(0.8), 1.0);  // overshoots
    // The circular curve is sqrt(1 - (t - 1)^2); at t = 0.5 that is sqrt(1 - 0.25).
    EXPECT_DOUBLE_EQ(Easing::byName("Circ.easeOut")(0.5), std::sqrt(0.75));
}

TEST(TweenEngine, MovesPropertiesOverTimeAndCompletesOnce) {
    TweenEngine engine;
    Value object = Value::object();
    object.set("x", 0);
    object.set("alpha", 1);
    int completed = 0, updates = 0;
    Value vars = Value::object();
    vars.set("x", 100);
    vars.set("alpha", 0);
    vars.set("ease", "Linear.easeNone");
    vars.set("onComplete", Value::function(platform::Callback([&] { ++completed; })));
    vars.set("onUpdate", Value::function(platform::Callback([&] { ++updates; })));
    engine.to(TweenTarget::of(object), 1.0, vars);

    engine.update(250);
    EXPECT_DOUBLE_EQ(object.get("x").toNumber(), 25);
    EXPECT_DOUBLE_EQ(object.get("alpha").toNumber(), 0.75);
    // 200 ms past the end: x must stop at 100 and not run on to 120.
    engine.update(1200);
    EXPECT_DOUBLE_EQ(object.get("x").toNumber(), 100);
    EXPECT_EQ(completed, 1);
    engine.update(2000);
    EXPECT_EQ(completed, 1);
    // One update at 250 and one at 1200; by 2000 the finished tween has left the engine.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST(TweenEngine, DelayHoldsTheStartAndANewerTweenTakesOverSharedProperties) {
    TweenEngine engine;
    Value object = Value::object();
    object.set("x", 0);
    object.set("y", 0);
    Value first = Value::object();
    first.set("x", 100);
    first.set("y", 100);
    first.set("ease", "Linear.easeNone");
    bool firstDone = false;
    first.set("onComplete", Value::function(platform::Callback([&] { firstDone = true; })));
    auto a = engine.to(TweenTarget::of(object), 1.0, first);
    engine.update(500);
    EXPECT_DOUBLE_EQ(object.get("x").toNumber(), 50);

    Value second = Value::object();
    second.set("x", 0);
    second.set("delay", 0.5);
    second.set("ease", "Linear.easeNone");
    // Made at 500 with half a second of delay, it moves from 1000 to 1500. At 1250 it is halfway
    // from 50 to 0, hence 25.
    engine.to(TweenTarget::of(object), 0.5, second);
    engine.update(750);
    EXPECT_DOUBLE_EQ(object.get("x").toNumber(), 50);  // the older tween gave x up, the newer waits
    EXPECT_DOUBLE_EQ(object.get("y").toNumber(), 75);
    engine.update(1250);
    EXPECT_DOUBLE_EQ(object.get("x").toNumber(), 25);
    // Losing x does not cancel the older tween: it carries y to the end and still reports
    // completion.
    EXPECT_TRUE(firstDone);
}

TEST(TweenEngine, KilledTweensAndDelayedCallsNeverComplete) {
    TweenEngine engine;
    int calls = 0;
    engine.delayedCall(1.0, [&] { ++calls; });
    // Adding 100 makes a wrongly fired call stand out: the count would be 101 instead of 1.
    auto killed = engine.delayedCall(1.0, [&] { calls += 100; });
    killed->kill();
    engine.update(999);
    EXPECT_EQ(calls, 0);
    engine.update(1000);
    EXPECT_EQ(calls, 1);
}

TEST(TweenEngine, ChainedStepsStartWhereThePreviousEndedWithoutDrift) {
    TweenEngine engine;
    Value object = Value::object();
    object.set("a", 0);
    // Each completion starts the next tween from inside update(), with targets 4, 3, 2 and 1. The
    // callback copies left, since that parameter is gone by the time it runs, but refers to step
    // itself, which must outlive the updates.
    std::function<void(int)> step = [&](int left) {
        if (left == 0) return;
        Value vars = Value::object();
        vars.set("a", left);
        vars.set("ease", "Linear.easeNone");
        vars.set("onComplete", Value::function(platform::Callback([&, left] { step(left - 1); })));
        engine.to(TweenTarget::of(object), 0.5, vars);
    };
    step(4);
    // Steps last 500 ms, which is no multiple of 40, so the first end is noticed only at 520. If
    // each step began at the frame that noticed the last one, ends would be seen at 520, 1040,
    // 1560 and 2080, and the fourth would still be running at 2000. Starting at the exact end
    // times 500, 1000 and 1500 finishes it on time.
    for (double t = 0; t <= 2000; t += 40)
        engine.update(t);
    engine.update(2000);
    EXPECT_DOUBLE_EQ(object.get("a").toNumber(), 1);
    EXPECT_EQ(engine.activeCount(), 0u);
}
