#pragma once

#include <functional>

namespace bingo {

// The one delayed call of the power-up meter's cool-down: starting it again or cancelling it
// drops the call that was pending.
class CoolDownTimer {
public:
    virtual ~CoolDownTimer() = default;
    virtual void start(int delayMs, std::function<void()> onElapsed) = 0;
    virtual void cancel() = 0;
};

}  // namespace bingo
