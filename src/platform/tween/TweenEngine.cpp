/*
 * Advances tweens and delayed calls along one clock. New items take their start time from startMs_
 * and join the end of tweens_; update() moves nowMs_, renders the active items in order of
 * creation and then drops the ended ones. render() writes interpolated values to the target and
 * runs the callbacks, and while a completion callback runs it points startMs_ at the ending item's
 * own end time. Attaching registers a poller that feeds update(), and a weak token tells whether
 * that poller still exists.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

namespace {

// These keys steer the tween itself, so to() does not animate them even when their value is a
// number, as "delay" is.
bool isOption(const std::string& key) {
    return key == "ease" || key == "delay" || key == "onComplete" || key == "onUpdate" || key == "overwrite";
}

// An absent "delay" arrives as undefined, which converts to NaN; the finite check makes that 0. So
// 0.25 gives 250, and -1 or NaN gives 0.
double nonNegativeMs(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds * 1000.0 : 0.0;
}

}  // namespace

TweenEngine& TweenEngine::shared() {
    static TweenEngine engine;
    return engine;
}

void TweenEngine::attach(host::Host& host) {
    // Must run while host_ still names the old host, because the old poller is removed through it.
    detach();
    killAll();
    host_ = &host;
    nowMs_ = startMs_ = static_cast<double>(host.now());
    auto token = std::make_shared<int>(0);
    attached_ = token;
    poller_ = host.addPoller([this, &host, token] {
        (void)token;
        update(static_cast<double>(host.now()));
    });
}

void TweenEngine::detach() {
    // An expired token means host_ may dangle, so the pointer is used only while the token lives.
    if (!attached_.expired()) host_->removePoller(poller_);
    host_ = nullptr;
    poller_ = 0;
    attached_.reset();
}

void TweenEngine::attachIfNeeded() {
    if (attached_.expired()) host_ = nullptr;
    if (this == &shared() && !host_ && host::Host::current()) attach(*host::Host::current());
    // Between updates, a new tween starts at the clock's present time.
    if (host_ && !inUpdate_) startMs_ = nowMs_ = std::max(nowMs_, static_cast<double>(host_->now()));
}

TweenPtr TweenEngine::to(TweenTargetPtr target, double seconds, const Value& vars) {
    attachIfNeeded();
    auto tween = std::make_shared<Tween>();
    tween->target_ = std::move(target);
    tween->startMs_ = startMs_;
    tween->durationMs_ = nonNegativeMs(seconds);
    tween->delayMs_ = nonNegativeMs(vars.get("delay").toNumber());
    tween->ease_ = Easing::byName(vars.get("ease").toString());
    tween->onComplete_ = vars.get("onComplete");
    tween->onUpdate_ = vars.get("onUpdate");
    for (const std::string& key : vars.keys()) {
        // Values that are not numbers are ignored. The start value of 0 is only a placeholder
        // until the first render reads the real one.
        if (isOption(key) || !vars.get(key).isNumber()) continue;
        tween->properties_.push_back({key, 0, vars.get(key).toNumber()});
    }
    if (tween->target_) {
        // The new tween is not in tweens_ yet, so it cannot lose its own properties here. If an
        // older tween moves x and y and this one names x, the older one goes on with y alone.
        for (const TweenPtr& other : tweens_) {
            if (!other->active() || !other->target_ || !other->target_->sameObject(*tween->target_)) {
                continue;
            }
            auto& props = other->properties_;
            props.erase(std::remove_if(props.begin(), props.end(),
                                       [&](const Tween::Property& p) {
                                           return std::any_of(
                                               tween->properties_.begin(), tween->properties_.end(),
                                               [&](const Tween::Property& q) { return q.name == p.name; });
                                       }),
                        props.end());
            // The second test keeps a new tween without properties from ending older tweens that
            // have none either.
            if (props.empty() && !tween->properties_.empty()) other->kill();
        }
    }
    tweens_.push_back(tween);
    return tween;
}

TweenPtr TweenEngine::delayedCall(double seconds, std::function<void()> fn) {
    attachIfNeeded();
    auto tween = std::make_shared<Tween>();
    tween->startMs_ = startMs_;
    tween->delayMs_ = nonNegativeMs(seconds);
    tween->call_ = std::move(fn);
    tweens_.push_back(tween);
    return tween;
}

void TweenEngine::killTweensOf(const TweenTarget& target) {
    for (const TweenPtr& tween : tweens_) {
        if (tween->target_ && tween->target_->sameObject(target)) tween->kill();
    }
}

void TweenEngine::killAll() {
    for (const TweenPtr& tween : tweens_)
        tween->kill();
    tweens_.clear();
}

std::size_t TweenEngine::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->active(); }));
}

void TweenEngine::render(Tween& tween) {
    // Negative until the delay has passed, and nothing is touched before then.
    double elapsed = nowMs_ - tween.startMs_ - tween.delayMs_;
    if (elapsed < 0) return;
    if (tween.call_) {
        // Marked finished before the call, so that a nested pass over the list does not run it
        // twice.
        tween.finished_ = true;
        startMs_ = tween.startMs_ + tween.delayMs_;
        tween.call_();
        startMs_ = nowMs_;
        return;
    }
    if (tween.target_ && !tween.target_->alive()) {
        tween.kill();
        return;
    }
    // Start values are read at the first render after the delay, not at creation, so they include
    // whatever moved the object in the meantime.
    if (!tween.started_) {
        tween.started_ = true;
        for (auto& p : tween.properties_) {
            p.start = tween.target_ ? tween.target_->get(p.name).value_or(0) : 0;
        }
    }
    // A zero duration jumps straight to the end and avoids a division by zero. At the end k is
    // exactly 1, whatever the curve returns.
    double t = tween.durationMs_ <= 0 ? 1 : std::min(1.0, elapsed / tween.durationMs_);
    double k = t >= 1 ? 1 : tween.ease_(t);
    if (tween.target_) {
        for (const auto& p : tween.properties_)
            tween.target_->set(p.name, p.start + (p.end - p.start) * k);
    }
    if (tween.onUpdate_.isFunction()) tween.onUpdate_.callback()->call();
    // onUpdate may have killed this tween, and then onComplete must not run.
    if (t < 1 || !tween.active()) return;
    tween.finished_ = true;
    // A tween started at 1000 with a delay of 100 and a duration of 500 ends at 1600. If the
    // update comes at 1616, a follow-up made in onComplete starts at 1600 and is already 16 ms
    // along.
    startMs_ = tween.startMs_ + tween.delayMs_ + tween.durationMs_;
    if (tween.onComplete_.isFunction()) tween.onComplete_.callback()->call();
    startMs_ = nowMs_;
}

void TweenEngine::update(double nowMs) {
    // A time earlier than the last one is ignored, so elapsed times cannot shrink.
    nowMs_ = std::max(nowMs_, nowMs);
    startMs_ = nowMs_;
    inUpdate_ = true;
    // Tweens made by callbacks run in this update too, from where the ending tween stopped, so a
    // chain catches up with the clock; the bound stops a chain of instant steps that never ends.
    constexpr std::size_t kMaxRendersPerUpdate = 10000;
    // Indexing with a fresh size() is needed because callbacks may append to or clear the vector,
    // which would invalidate iterators. Items past the bound stay for the next update.
    for (std::size_t i = 0; i < tweens_.size() && i < kMaxRendersPerUpdate; ++i) {
        // The copied pointer keeps the tween alive if a callback clears the list.
        TweenPtr tween = tweens_[i];
        if (tween->active()) render(*tween);
    }
    inUpdate_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->active(); }),
                  tweens_.end());
}

}  // namespace platform::tween
