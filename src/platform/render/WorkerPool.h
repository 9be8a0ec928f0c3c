#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/HelperLimit.h"

namespace platform::render {

// A few threads that run numbered tasks together with the calling thread and return once all
// are done. On a machine busy with other work helpers wake late, or are put aside in the middle of
// a task while the caller waits: the helpers it wakes follow how its runs went (HelperLimit),
// judged against the caller alone at the pace it ran its own tasks. The caller waits for the
// tasks taken, never for a helper that has not taken one yet: what a helper woken late has not
// started, the caller runs.
//
// A helper that sleeps takes longer to wake (some 90 microseconds on a virtual machine) than a
// large frame takes to composite: standBy() wakes helpers ahead of a run, and they spin until it
// comes.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return static_cast<int>(threads_.size()); }
    // Runs task(index, slot) for every index below `count` on the calling thread (slot 0) and at
    // most `helpers` workers (slots 1..size), fewer while helpers have been late.
    void run(int count, int helpers, const std::function<void(int index, int slot)>& task);
    // The helpers a run wakes at most now.
    int helpersWoken() const { return limit_.limit(); }
    // Wakes up to `helpers` helpers, no more than a run would and one fewer than the cores the
    // process may use (the caller keeps its own), for a run about to come. Each waits for it,
    // yielding its core, for up to STAND_BY, then sleeps again.
    void standBy(int helpers);
    static constexpr std::chrono::microseconds STAND_BY{1000};

private:
    void loop(int slot);
    // Runs the tasks of the run `generation` not taken yet until none is left; how many it ran.
    int work(int slot, std::uint32_t generation, int count, const std::function<void(int, int)>* task);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    // Set under the lock before a run's generation is: a helper reads them with the generation.
    const std::function<void(int, int)>* task_ = nullptr;
    int count_ = 0;
    // The run's generation in the upper half, the next task's index in the lower: a helper of an
    // earlier run, woken late, takes nothing of this one.
    std::atomic<std::uint64_t> next_ = 0;
    std::atomic<int> finished_ = 0;
    int joined_ = 0, allowed_ = 0;
    std::uint32_t generation_ = 0;
    // Each standBy() is a call of its own; the helpers it asks for, and those standing by.
    std::uint32_t standByCall_ = 0;
    int standBy_ = 0, standingBy_ = 0;
    // Whether the first helper woken for the call has woken the others.
    bool chained_ = true;
    bool stopping_ = false;
    // The cores this process may run on, when the pool was made.
    int cores_ = 1;
    // Touched by the calling thread only.
    HelperLimit limit_;
};

}  // namespace platform::render
