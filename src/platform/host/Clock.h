#pragma once

#include <cstdint>

namespace platform::host {

// The one source of time. The app runs on the real clock; tests use a virtual one that only
// moves when they advance it.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds on a monotonic counter (start is arbitrary).
    virtual std::int64_t now() const = 0;
    // Wall-clock milliseconds since 1970-01-01 UTC.
    virtual double wallTime() const = 0;
    // Lets time pass until now() reaches the given instant (sleeps on the real clock).
    virtual void waitUntil(std::int64_t instant) = 0;
};

}  // namespace platform::host
