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

// Every helper asked for is woken, not only the first the caller wakes: tasks that each wait until
// the caller and all helpers hold one at once finish. A pool's first run wakes all it has.
TEST(WorkerPool, WakesEveryHelperAskedFor) {
    for (int round = 0; round < 50; ++round) {
        WorkerPool pool(3);
        ASSERT_EQ(pool.helpersWoken(), 3);
        std::atomic<int> inside{0};
        pool.run(4, 3, [&](int, int) {
            ++inside;
            while (inside.load() < 4)
                std::this_thread::yield();
        });
        ASSERT_EQ(inside.load(), 4) << "round " << round;
    }
}
