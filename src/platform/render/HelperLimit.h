#pragma once

#include <algorithm>

namespace platform::render {

// How many helpers a worker pool wakes for its next run. A run that took longer than the caller
// would have alone halves them; GOOD_RUNS runs that did not give one back. Held back to none, the
// pool gives one back after as many runs again, and each time that one is late too before it earned
// a second (a helper on a busy machine is on time now and then) it waits twice as long, up to
// MAX_PATIENCE runs: on a machine busy for good a helper is tried now and then, not at every ninth
// frame, each try costing the frame a helper's turn on a shared core.
class HelperLimit {
public:
    static constexpr int GOOD_RUNS = 8;
    static constexpr int MAX_PATIENCE = 512;

    explicit HelperLimit(int most) : most_(std::max(most, 0)), limit_(most_) {}

    int limit() const { return limit_; }

    // A run that woke helpers, and whether it was slower than the caller alone.
    void judged(bool slow) {
        if (slow) {
            // The helper given back was late again, at once or before it earned another.
            if (tried_) patience_ = std::min(patience_ * 2, MAX_PATIENCE);
            tried_ = false;
            limit_ /= 2;
            goodRuns_ = 0;
            return;
        }
        if (++goodRuns_ < GOOD_RUNS) return;
        // On time for GOOD_RUNS runs: a helper given back is back for good.
        goodRuns_ = 0;
        tried_ = false;
        patience_ = GOOD_RUNS;
        if (limit_ < most_) ++limit_;
    }

    // A run that wanted helpers and woke none.
    void heldBack() {
        if (limit_ == 0 && most_ > 0 && ++goodRuns_ >= patience_) limit_ = 1, goodRuns_ = 0, tried_ = true;
    }

private:
    int most_;
    int limit_;
    int goodRuns_ = 0;
    int patience_ = GOOD_RUNS;
    // The helper was given back after the pool held back: the next run tells whether that was early.
    bool tried_ = false;
};

}  // namespace platform::render
