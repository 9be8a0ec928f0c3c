#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace backend {

// What an accept loop does when accepting fails (out of descriptors, mostly): it waits DELAY_MS
// before trying again instead of spinning, and says so at most once per LOG_INTERVAL_MS, with the
// failures since it last did.
class AcceptBackOff {
public:
    static constexpr int DELAY_MS = 100;
    static constexpr int LOG_INTERVAL_MS = 10000;
    using Clock = std::function<std::int64_t()>;  // ms

    explicit AcceptBackOff(Clock clock = steadyMs) : clock_(std::move(clock)) {}

    // Counts a failure; true when it is time to log (then report() says what).
    bool failed(const std::string& why);
    std::string report() const;

    static std::int64_t steadyMs();

private:
    Clock clock_;
    std::int64_t loggedAt_ = 0;
    bool logged_ = false;
    std::int64_t failures_ = 0;
    std::int64_t reported_ = 0;
    std::string why_;
};

}  // namespace backend
