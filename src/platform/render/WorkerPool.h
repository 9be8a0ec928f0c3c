#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::render {

// A few threads that run numbered tasks together with the calling thread and return once all
// are done.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return static_cast<int>(threads_.size()); }
    // Runs task(index, slot) for every index below `count` on the calling thread (slot 0) and at
    // most `helpers` workers (slots 1..size).
    void run(int count, int helpers, const std::function<void(int index, int slot)>& task);

private:
    void loop(int slot);
    // Runs the tasks not taken yet until none is left.
    void work(int slot);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* task_ = nullptr;
    std::atomic<int> count_ = 0, next_ = 0;
    int joined_ = 0, allowed_ = 0, busy_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
};

}  // namespace platform::render
