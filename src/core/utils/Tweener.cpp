/*
 * Plays queued steps one at a time on one target. Each engine tween ends by calling tween() again,
 * which runs the finished step's own callback and starts the next step, or after the last one runs
 * the complete callback and cleans up. The object must be owned by a shared_ptr before start, and
 * a cleaned chain cannot be started again.
 */
#include "core/utils/Tweener.h"

#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/art/DisplayHandle.h"
#include "platform/tween/DisplayTweenTarget.h"

namespace core {

platform::Value scaledVars(double scale) {
    platform::Value vars = platform::Value::object();
    vars.set("scaleX", scale);
    vars.set("scaleY", scale);
    return vars;
}

platform::Value scaledVars(double scale, double alpha) {
    platform::Value vars = scaledVars(scale);
    vars.set("alpha", alpha);
    return vars;
}

using platform::Value;

Tweener::Tweener(const platform::display::DisplayObjectPtr& target, platform::Callback completeCallback)
    : _target(platform::tween::DisplayTweenTarget::of(target)),
      _targetValue(platform::art::DisplayHandle::wrap(target)),
      _completeCallback(std::move(completeCallback)) {}

Tweener::Tweener(const Value& target, platform::Callback completeCallback)
    : _target(platform::tween::TweenTarget::of(target)),
      _targetValue(target),
      _completeCallback(std::move(completeCallback)) {}

void Tweener::push(double duration, const Value& vars) {
    _delays.push_back(duration);
    // Delays and vars share one index, so both grow together. Vars that are no container become an
    // empty object, and the step still takes its duration.
    _vars.push_back(vars.isContainer() ? vars : Value::object());
}

void Tweener::start() {
    tween();
}

void Tweener::tween() {
    if (_cleaned) return;
    auto keep = shared_from_this();
    Guard::reported([&] {
        if (_tempOnComplete.isFunction()) {
            Value stepDone = _tempOnComplete;
            // Emptied before the call, so that a callback that leads back into tween() cannot run
            // a second time.
            _tempOnComplete = Value();
            stepDone.callback()->call();
            // The step's callback may have called cleanUp, which ends the chain here.
            if (_cleaned) return;
        }
        ++_currentIndex;
        auto index = static_cast<std::size_t>(_currentIndex);
        if (index < _vars.size()) {
            // A copy: the runner set below lives only in the engine's tween, so a tween killed
            // from outside releases this chain.
            Value vars = _vars[index].deepCopy();
            // The step's own callback is set aside for the next tween() call, because the engine's
            // slot is needed for the chain's runner.
            if (vars.has("onComplete")) _tempOnComplete = vars.get("onComplete");
            vars.set("onComplete", Value::function(platform::Callback([keep] { keep->tween(); })));
            _tween = platform::tween::TweenEngine::shared().to(_target, _delays[index], vars);
            return;
        }
        // Called through a copy, since the callback may itself call cleanUp, which empties the
        // member. A callback with one parameter gets the target.
        platform::Callback done = _completeCallback;
        if (done && done.arity() == 1)
            done.call({_targetValue});
        else if (done)
            done.call();
        cleanUp();
    });
}

void Tweener::cleanUp() {
    _cleaned = true;
    if (auto running = _tween.lock()) running->kill();
    _tween.reset();
    _vars.clear();
    _delays.clear();
    _tempOnComplete = Value();
    _completeCallback = platform::Callback();
}

}  // namespace core
