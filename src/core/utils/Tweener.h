#pragma once

#include <memory>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Callback.h"

namespace core {

// A tween step's target: the same scale on both axes, and with it an alpha.
platform::Value scaledVars(double scale);
platform::Value scaledVars(double scale, double alpha);

// A chain of tweens on one target, one after another, with each step's own "onComplete" and
// one complete callback at the end. Made with std::make_shared; it keeps itself alive while its
// chain runs.
class Tweener : public ICleanable, public std::enable_shared_from_this<Tweener> {
public:
    Tweener(const platform::display::DisplayObjectPtr& target, platform::Callback completeCallback = {});
    Tweener(const platform::Value& target, platform::Callback completeCallback = {});

    // A step: tween the target's properties to the numbers in vars over duration seconds.
    void push(double duration, const platform::Value& vars);
    void start();
    // Stops the step in progress where it is; no later step and no complete callback run.
    void cleanUp() override;
    bool isCleaned() const { return _cleaned; }

private:
    void tween();

    platform::tween::TweenTargetPtr _target;
    platform::Value _targetValue;
    platform::Callback _completeCallback;
    std::vector<double> _delays;
    std::vector<platform::Value> _vars;
    int _currentIndex = -1;
    // Weak: the engine owns the running tween, whose runner holds this chain.
    std::weak_ptr<platform::tween::Tween> _tween;
    bool _cleaned = false;
    platform::Value _tempOnComplete;
};

}  // namespace core
