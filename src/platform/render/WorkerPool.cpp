#include "platform/render/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <sched.h>

namespace platform::render {

WorkerPool::WorkerPool(int threads) : limit_(threads) {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores_ = CPU_COUNT(&set);
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this, i] { loop(i + 1); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
        t.join();
}

int WorkerPool::work(int slot, std::uint32_t generation, int count, const std::function<void(int, int)>* task) {
    int ran = 0;
    for (std::uint64_t at = next_.load();;) {
        const int index = static_cast<int>(at & 0xFFFFFFFFu);
        if (at >> 32 != generation || index >= count) return ran;
        if (!next_.compare_exchange_weak(at, at + 1)) continue;
        // Taken: the run waits for this task, so `task` lives until it is done.
        (*task)(index, slot);
        ++ran;
        if (finished_.fetch_add(1) + 1 == count) {
            std::lock_guard lock(mutex_);
            done_.notify_all();
        }
        at = next_.load();
    }
}

void WorkerPool::run(int count, int helpers, const std::function<void(int, int)>& task) {
    if (count <= 0) return;
    int allowed = 0;
    std::uint32_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        generation = ++generation_;
        finished_ = 0;
        next_ = std::uint64_t{generation} << 32;
        joined_ = 0;
        allowed = allowed_ = std::clamp(helpers, 0, limit_.limit());
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Woken with the lock free, the helpers do not wait on it: the tasks are taken without it.
    // The caller wakes one, which wakes the others: waking a thread may hand it the caller's core,
    // and on a busy machine the caller would wait for its turn once for each helper.
    if (allowed > 0) wake_.notify_one();
    const int own = work(0, generation, count, &task);
    const Clock::time_point worked = Clock::now();
    // Only the tasks helpers took are waited for: one woken after all was taken has nothing to
    // do, and the frame does not wait for it to wake.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_.load() == count; });
    task_ = nullptr;
    lock.unlock();
    if (allowed == 0) {
        // Held back, helpers are given back in time all the same: the machine may be quieter.
        if (helpers > 0) limit_.heldBack();
        return;
    }
    if (own == 0) return;
    // Slower than the caller would have been alone, at the pace it ran its own tasks.
    limit_.judged((Clock::now() - start) * own > (worked - start) * count);
}

void WorkerPool::standBy(int helpers) {
    {
        std::lock_guard lock(mutex_);
        const int wanted = std::min(std::clamp(helpers, 0, limit_.limit()), cores_ - 1);
        if (wanted <= standingBy_) return;
        standBy_ = wanted;
        chained_ = false;
        ++standByCall_;
    }
    // One woken wakes the others, as for a run: each wake costs the waker some microseconds.
    wake_.notify_one();
}

void WorkerPool::loop(int slot) {
    std::uint32_t seen = 0, seenCall = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen || standByCall_ != seenCall; });
        if (stopping_) return;
        if (generation_ == seen) {
            seenCall = standByCall_;
            if (standingBy_ >= standBy_) continue;
            ++standingBy_;
            const int others = std::exchange(chained_, true) ? 0 : standBy_ - standingBy_;
            lock.unlock();
            for (int i = 0; i < others; ++i)
                wake_.notify_one();
            // Until the run comes, which the helper then joins as one woken for it.
            const auto until = std::chrono::steady_clock::now() + STAND_BY;
            while (next_.load() >> 32 == seen && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            --standingBy_;
            continue;
        }
        seen = generation_;
        if (joined_ >= allowed_ || !task_) continue;
        ++joined_;
        const int others = joined_ == 1 ? allowed_ - 1 : 0;
        const std::function<void(int, int)>* task = task_;
        const int count = count_;
        lock.unlock();
        for (int i = 0; i < others; ++i)
            wake_.notify_one();
        work(slot, seen, count, task);
        lock.lock();
    }
}

}  // namespace platform::render
