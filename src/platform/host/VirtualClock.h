#pragma once

#include "platform/host/Clock.h"

namespace platform::host {

// Time that moves only when told to. The wall clock follows the monotonic one from a fixed start.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double wallStart = 1'767'225'600'000.0) : wallStart_(wallStart) {}

    std::int64_t now() const override { return now_; }
    double wallTime() const override { return wallStart_ + static_cast<double>(now_); }
    void waitUntil(std::int64_t instant) override {
        if (instant > now_) now_ = instant;
    }

    void advance(std::int64_t ms) {
        if (ms > 0) now_ += ms;
    }
    void setWallTime(double wall) { wallStart_ = wall - static_cast<double>(now_); }

private:
    std::int64_t now_ = 0;
    double wallStart_;
};

}  // namespace platform::host
