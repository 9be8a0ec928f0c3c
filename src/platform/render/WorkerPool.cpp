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

void WorkerPool::work(std::unique_lock<std::mutex>& lock, int slot) {
    while (next_ < count_) {
        int index = next_++;
        lock.unlock();
        (*task_)(index, slot);
        lock.lock();
    }
}

void WorkerPool::run(int count, int helpers, const std::function<void(int, int)>& task) {
    if (count <= 0) return;
    std::unique_lock lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = joined_ = 0;
    allowed_ = busy_ = std::clamp(helpers, 0, size());
    ++generation_;
    for (int i = 0; i < allowed_; ++i)
        wake_.notify_one();
    work(lock, 0);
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
        if (joined_ >= allowed_) continue;
        ++joined_;
        work(lock, slot);
        if (--busy_ == 0) done_.notify_all();
    }
}

}  // namespace platform::render
