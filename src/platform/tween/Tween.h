#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Easing.h"
#include "platform/tween/TweenTarget.h"
#include "platform/value/Value.h"

namespace platform::tween {

class TweenEngine;

// One running tween (or delayed call, which has no target and no properties). Made by
// TweenEngine; the engine holds it until it ends or is killed.
class Tween {
public:
    // Stops where it is; its onComplete never runs.
    void kill() { killed_ = true; }
    bool active() const { return !killed_ && !finished_; }
    double duration() const { return durationMs_ / 1000.0; }
    const TweenTargetPtr& target() const { return target_; }

private:
    friend class TweenEngine;

    struct Property {
        std::string name;
        double start = 0;
        double end = 0;
    };

    TweenTargetPtr target_;
    double startMs_ = 0;
    double delayMs_ = 0;
    double durationMs_ = 0;
    Easing::Function ease_ = Easing::quadOut;
    std::vector<Property> properties_;
    bool started_ = false;
    bool killed_ = false;
    bool finished_ = false;
    Value onComplete_;
    Value onUpdate_;
    std::function<void()> call_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform::tween
