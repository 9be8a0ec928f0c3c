/*
 * Measures loop time on the steady clock from construction, so changes to the system time affect
 * wallTime() but not timers.
 */
#include "platform/host/RealClock.h"

#include <thread>

namespace platform::host {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

double RealClock::wallTime() const {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// An instant already past returns at once; start_ turns the relative milliseconds back into a
// steady time point.
void RealClock::waitUntil(std::int64_t instant) {
    std::this_thread::sleep_until(start_ + std::chrono::milliseconds(instant));
}

}  // namespace platform::host
