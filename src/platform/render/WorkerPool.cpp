#include "platform/render/WorkerPool.h"

#include <algorithm>

namespace platform::render {

WorkerPool::WorkerPool(int threads) {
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

void WorkerPool::work(int slot) {
    for (int index = next_++; index < count_; index = next_++)
        (*task_)(index, slot);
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
        allowed = allowed_ = std::clamp(helpers, 0, size());
        ++generation_;
    }
    // Woken with the lock free, the helpers do not wait on it: the tasks are taken without it.
    for (int i = 0; i < allowed; ++i)
        wake_.notify_one();
    work(0);
    // Only the helpers that joined in are waited for: one woken after all was taken has nothing
    // to do, and the frame does not wait for it to wake.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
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
        lock.unlock();
        work(slot);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

}  // namespace platform::render
