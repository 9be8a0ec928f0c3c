/*
 * Checks the order in which listeners run and what a listener may do to its event and dispatcher
 * in the middle of a dispatch. Each test lets its listeners append to a string or raise a counter,
 * dispatches events by hand and compares the trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/events/EventDispatcher.h"

using namespace platform::events;

TEST(EventDispatcher, PriorityThenOrderOfAdding) {
    EventDispatcher d;
    std::string order;
    d.addEventListener("t", [&](Event&) { order += "a"; });
    d.addEventListener(
        "t", [&](Event&) { order += "b"; }, false, 5);
    d.addEventListener("t", [&](Event&) { order += "c"; });
    d.addEventListener("other", [&](Event&) { order += "x"; });
    d.dispatchEvent(std::make_shared<Event>("t"));
    EXPECT_EQ(order, "bac");
}

TEST(EventDispatcher, ChangesDuringADispatch) {
    EventDispatcher d;
    std::string order;
    ListenerId second = 0;
    ListenerId first = d.addEventListener("t", [&](Event&) {
        order += "1";
        // By the time this runs, second holds its real id, so the removal silences a listener
        // still waiting in the current dispatch. The one added next is heard from the following
        // dispatch on, hence "1" and then "1new".
        d.removeEventListener(second);
        d.addEventListener("t", [&](Event&) { order += "new"; });
    });
    second = d.addEventListener("t", [&](Event&) { order += "2"; });
    d.dispatchEvent(std::make_shared<Event>("t"));
    EXPECT_EQ(order, "1");
    d.removeEventListener(first);
    d.dispatchEvent(std::make_shared<Event>("t"));
    EXPECT_EQ(order, "1new");
    EXPECT_FALSE(d.removeEventListener(first));
}

TEST(EventDispatcher, ImmediateStopAndPreventDefault) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("t", [&](Event& e) {
        ++calls;
        e.stopImmediatePropagation();
        e.preventDefault();
    });
    d.addEventListener("t", [&](Event&) { ++calls; });
    EXPECT_TRUE(d.dispatchEvent(std::make_shared<Event>("t")));  // not cancelable
    // The same listener prevents both events, but the answer turns false just for the one built
    // with its third argument true.
    EXPECT_FALSE(d.dispatchEvent(std::make_shared<Event>("t", false, true)));
    EXPECT_EQ(calls, 2);
}

TEST(EventDispatcher, ListenerMayDestroyTheDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    d->addEventListener("t", [&](Event&) {
        ++calls;
        d.reset();
    });
    d->addEventListener("t", [&](Event&) { ++calls; });
    // The raw pointer is taken first because d is null once the listener has reset it.
    auto* raw = d.get();
    raw->dispatchEvent(std::make_shared<Event>("t"));
    EXPECT_EQ(calls, 1);
}
