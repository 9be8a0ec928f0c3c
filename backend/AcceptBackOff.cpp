/*
 * Failures add up until one may be logged; failed() then freezes the count and the reason for
 * report(), so report() has something to say only after failed() returned true.
 */
#include "backend/AcceptBackOff.h"

namespace backend {

std::int64_t AcceptBackOff::steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool AcceptBackOff::failed(const std::string& why) {
    ++failures_;
    const std::int64_t now = clock_();
    // The flag lets the first failure through whatever the clock reads.
    if (logged_ && now - loggedAt_ < LOG_INTERVAL_MS) return false;
    logged_ = true;
    loggedAt_ = now;
    reported_ = failures_;
    failures_ = 0;
    why_ = why;
    return true;
}

std::string AcceptBackOff::report() const {
    return "accepting failed " + std::to_string(reported_) + " time(s) (" + why_ + "); trying again every " +
           std::to_string(DELAY_MS) + " ms";
}

}  // namespace backend
