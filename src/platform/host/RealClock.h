/*
 * Clock backed by the system's timers, whose now() counts from the moment the object was built.
 */
#pragma once

#include <chrono>

#include "platform/host/Clock.h"

namespace platform::host {

class RealClock : public Clock {
public:
    RealClock();

    std::int64_t now() const override;
    double wallTime() const override;
    void waitUntil(std::int64_t instant) override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform::host
