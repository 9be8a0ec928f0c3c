#pragma once

#include <functional>
#include <vector>

#include "platform/host/Host.h"
#include "platform/tween/Tween.h"

namespace platform::tween {

// Runs tweens and delayed calls on the host clock: the host calls update() with the clock's
// time on every tick. Callbacks run inside update(), on the loop's thread.
class TweenEngine {
public:
    // The application's engine.
    static TweenEngine& shared();

    // Tweens the target's properties named in vars to the numbers given there, over seconds.
    // Options in vars: "ease" (a curve name, Easing::byName), "delay" (seconds), "onComplete"
    // and "onUpdate" (functions called without arguments). A new tween takes the properties it
    // names away from older tweens of the same object; a tween left with none ends unfinished.
    TweenPtr to(TweenTargetPtr target, double seconds, const Value& vars);
    // Calls fn once, seconds from now.
    TweenPtr delayedCall(double seconds, std::function<void()> fn);
    void killTweensOf(const TweenTarget& target);
    void killAll();

    void update(double nowMs);
    // Updates from the host's clock on every loop turn. The shared engine attaches itself to the
    // current host when it gets its first tween; the tweens of an earlier host that is gone end.
    void attach(host::Host& host);
    void detach();
    double now() const { return nowMs_; }
    std::size_t activeCount() const;

private:
    void render(Tween& tween);
    void attachIfNeeded();

    double nowMs_ = 0;
    // Start time of tweens made now: during an onComplete, the ending tween's own end time, so
    // that chains of steps do not drift by a tick per step.
    double startMs_ = 0;
    std::vector<TweenPtr> tweens_;
    host::Host* host_ = nullptr;
    host::Host::Id poller_ = 0;
    // Lives in the host's poller: expired once that host is gone.
    std::weak_ptr<int> attached_;
    bool inUpdate_ = false;
};

}  // namespace platform::tween
