#include "platform/render/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace platform::render {

WorkerPool::WorkerPool(int threads) : limit_(std::max(threads, 0)) {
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

int WorkerPool::work(int slot) {
    int ran = 0;
    for (int index = next_++; index < count_; index = next_++, ++ran)
        (*task_)(index, slot);
    return ran;
}

void WorkerPool::run(int count, int helpers, const std::function<void(int, int)>& task) {
    if (count <= 0) return;
    int allowed = 0;
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        joined_ = busy_ = 0;
        allowed = allowed_ = std::clamp(helpers, 0, limit_);
        ++generation_;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Woken with the lock free, the helpers do not wait on it: the tasks are taken without it.
    // The caller wakes one, which wakes the others: waking a thread may hand it the caller's core,
    // and on a busy machine the caller would wait for its turn once for each helper.
    if (allowed > 0) wake_.notify_one();
    const int own = work(0);
    const Clock::time_point worked = Clock::now();
    // Only the helpers that joined in are waited for: one woken after all was taken has nothing
    // to do, and the frame does not wait for it to wake.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
    lock.unlock();
    if (allowed == 0) {
        // Held back, helpers are given back in time all the same: the machine may be quieter.
        if (helpers > 0 && limit_ < size() && ++goodRuns_ >= GOOD_RUNS) ++limit_, goodRuns_ = 0;
        return;
    }
    if (own == 0) return;
    // Slower than the caller would have been alone, at the pace it ran its own tasks.
    if ((Clock::now() - start) * own > (worked - start) * count) {
        limit_ /= 2;
        goodRuns_ = 0;
    } else if (++goodRuns_ >= GOOD_RUNS && limit_ < size()) {
        ++limit_;
        goodRuns_ = 0;
    }
}

void WorkerPool::loop(int slot) {
    unsigned long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        if (joined_ >= allowed_ || next_ >= count_) continue;
        ++joined_;
        ++busy_;
        const int others = joined_ == 1 ? allowed_ - 1 : 0;
        lock.unlock();
        for (int i = 0; i < others && next_ < count_; ++i)
            wake_.notify_one();
        work(slot);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

}  // namespace platform::render
