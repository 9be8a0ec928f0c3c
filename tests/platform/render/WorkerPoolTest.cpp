#include "platform/render/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using platform::render::WorkerPool;

// Every task runs once, on a slot no other running task holds, and run() returns when all have
// finished, however many helpers are asked for and however late they wake; a pool runs again
// and again (a frame after frame).
TEST(WorkerPool, RunsEveryTaskOnceOnItsOwnSlotAndReturnsWhenAllAreDone) {
    WorkerPool pool(4);
    struct Case {
        int count, helpers;
    };
    for (int round = 0; round < 200; ++round)
        for (const Case& c : {Case{1, 4}, Case{7, 2}, Case{16, 4}, Case{16, 9}, Case{3, 0}}) {
            std::vector<std::atomic<int>> ran(static_cast<std::size_t>(c.count));
            std::vector<std::atomic<int>> busy(static_cast<std::size_t>(pool.size() + 1));
            std::atomic<bool> shared{false};
            pool.run(c.count, c.helpers, [&](int index, int slot) {
                ASSERT_GE(slot, 0);
                ASSERT_LE(slot, pool.size());
                if (busy[static_cast<std::size_t>(slot)]++ != 0) shared = true;
                ++ran[static_cast<std::size_t>(index)];
                --busy[static_cast<std::size_t>(slot)];
            });
            for (int i = 0; i < c.count; ++i)
                ASSERT_EQ(ran[static_cast<std::size_t>(i)], 1) << "task " << i << " of " << c.count;
            ASSERT_FALSE(shared) << "two tasks at once on one slot";
        }
    pool.run(0, 4, [](int, int) { FAIL() << "no task to run"; });
}

namespace {

// Runs as many tasks as the caller and `helpers` threads, each waiting until all hold one at once:
// it returns only when every helper asked for has joined; how many held one.
int runAllAtOnce(WorkerPool& pool, int helpers) {
    std::atomic<int> inside{0};
    pool.run(helpers + 1, helpers, [&](int, int) {
        ++inside;
        while (inside.load() < helpers + 1)
            std::this_thread::yield();
    });
    return inside.load();
}

}  // namespace

// Every helper asked for is woken, not only the first the caller wakes. A pool's first run wakes
// all it has.
TEST(WorkerPool, WakesEveryHelperAskedFor) {
    for (int round = 0; round < 50; ++round) {
        WorkerPool pool(3);
        ASSERT_EQ(pool.helpersWoken(), 3);
        ASSERT_EQ(runAllAtOnce(pool, 3), 4) << "round " << round;
    }
}

// Helpers stood by take part in the runs that follow as helpers woken for them do: every helper a
// run asks for joins it, and no more than it asks for take tasks. A pool stood by with no run
// coming is run later and ended all the same.
TEST(WorkerPool, HelpersStoodByJoinTheRunsThatFollow) {
    for (int round = 0; round < 50; ++round) {
        WorkerPool pool(3);
        pool.standBy(3);
        ASSERT_EQ(runAllAtOnce(pool, 3), 4) << "round " << round;

        pool.standBy(3);
        pool.standBy(1);
        std::vector<std::atomic<int>> bySlot(static_cast<std::size_t>(pool.size() + 1));
        pool.run(32, 1, [&](int, int slot) { ++bySlot[static_cast<std::size_t>(slot)]; });
        int slots = 0, tasks = 0;
        for (const auto& n : bySlot)
            slots += n.load() > 0, tasks += n.load();
        ASSERT_EQ(tasks, 32);
        ASSERT_LE(slots, 2) << "more helpers took tasks than the run asked for";

        pool.standBy(2);
    }
    WorkerPool none(2);
    none.standBy(0);
    none.run(2, 0, [](int, int slot) { ASSERT_EQ(slot, 0); });
}
