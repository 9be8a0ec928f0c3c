/*
 * Drives timers, pollers, deferred tasks and frame listeners from one thread by the host's clock.
 * Each turn does the work that is due; run() then sleeps until nextWake(), while advance() steps
 * through the exact due instants. Callbacks may change the collections they are called from, so
 * the loops work on copies of the tasks and look entries up again by id.
 */
#include "platform/host/Host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/host/HostEvent.h"

namespace platform::host {

namespace {

// Living hosts in the order they were built; the last one is the current host.
std::vector<Host*>& livingHosts() {
    static std::vector<Host*> hosts;
    return hosts;
}
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
// How much earlier than its next tick a repeating timer that waits for a frame still runs.
constexpr std::int64_t kTimerMargin = 5;

}  // namespace

Host::Host(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    livingHosts().push_back(this);
    nextFrameAt_ = static_cast<double>(clock_->now()) + 1000.0 / frameRate_;
}

Host::~Host() {
    // Erasing by value lets hosts be destroyed in any order; the newest one left becomes current.
    std::erase(livingHosts(), this);
}

Host* Host::current() {
    return livingHosts().empty() ? nullptr : livingHosts().back();
}

Host::Id Host::schedule(std::int64_t delayMs, std::int64_t period, Task task) {
    // Timers, frame listeners and pollers share this rising counter, which lets turn() tell older
    // timers from new ones by id alone.
    Id id = nextId_++;
    timers_[id] = Timer{now() + std::max<std::int64_t>(delayMs, 1), period, std::move(task)};
    return id;
}

Host::Id Host::setTimeout(std::int64_t delayMs, Task task) {
    return schedule(delayMs, 0, std::move(task));
}

Host::Id Host::setInterval(std::int64_t periodMs, Task task) {
    std::int64_t period = std::max<std::int64_t>(periodMs, 1);
    return schedule(period, period, std::move(task));
}

bool Host::cancel(Id timer) {
    return timers_.erase(timer) > 0;
}

bool Host::isScheduled(Id timer) const {
    return timers_.count(timer) > 0;
}

void Host::setFrameRate(double fps) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(fps > 0.0)) return;
    frameRate_ = fps;
    nextFrameAt_ = static_cast<double>(now()) + 1000.0 / frameRate_;
}

Host::Id Host::addFrameListener(Task listener) {
    Id id = nextId_++;
    frameListeners_[id] = std::move(listener);
    return id;
}

bool Host::removeFrameListener(Id listener) {
    return frameListeners_.erase(listener) > 0;
}

Host::Id Host::addPoller(Task poll, std::function<bool()> busy) {
    Id id = nextId_++;
    pollers_[id] = std::move(poll);
    if (busy) busyPollers_[id] = std::move(busy);
    return id;
}

bool Host::removePoller(Id poller) {
    busyPollers_.erase(poller);
    return pollers_.erase(poller) > 0;
}

void Host::callEach(const std::map<Id, Task>& tasks) {
    // Callbacks may add or remove entries: walk a snapshot of ids and skip the removed ones.
    std::vector<Id> ids;
    ids.reserve(tasks.size());
    for (const auto& [id, task] : tasks)
        ids.push_back(id);
    for (Id id : ids) {
        auto it = tasks.find(id);
        if (it == tasks.end()) continue;
        // The copy keeps the callable alive if the task removes its own entry while it runs.
        Task task = it->second;
        task();
    }
}

// Timers with an id at or above limit were created during this turn and wait for the next one. The
// search starts again after every task because a task may add or cancel timers; equal due times
// run in id order.
void Host::runTimers(Id limit) {
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->first >= limit || it->second.due > now()) continue;
            if (due == timers_.end() || it->second.due < due->second.due) due = it;
        }
        if (due == timers_.end()) return;
        Task task = due->second.task;
        if (due->second.period > 0) {
            // A late loop skips the ticks it missed instead of firing them in a burst.
            Timer& t = due->second;
            t.due += t.period;
            // With period 10, due 100 and now 137, the next tick of 110 has already passed, so the
            // timer moves to 147. At now 104 it stays on its grid at 110.
            if (t.due <= now()) t.due = now() + t.period;
        } else {
            timers_.erase(due);
        }
        task();
    }
}

void Host::runFrame() {
    if (frameListeners_.empty() || static_cast<double>(now()) < nextFrameAt_) return;
    double period = 1000.0 / frameRate_;
    nextFrameAt_ += period;
    // A frame that is late by less than a period keeps the rhythm; after a longer delay the
    // schedule restarts from now, so missed frames are not made up.
    if (nextFrameAt_ <= static_cast<double>(now())) nextFrameAt_ = static_cast<double>(now()) + period;
    ++framesRun_;
    callEach(frameListeners_);
}

void Host::defer(Task task) {
    deferred_.push_back(std::move(task));
}

void Host::turn() {
    // Taken before any callback runs, so that timers set by deferred tasks or pollers also fall
    // outside this turn.
    Id limit = nextId_;
    // Moving the list out first sends tasks deferred by these tasks to the next turn and keeps the
    // loop's vector from growing under it.
    std::vector<Task> deferred = std::move(deferred_);
    deferred_.clear();
    for (auto& task : deferred)
        task();
    callEach(pollers_);
    runTimers(limit);
    runFrame();
}

std::int64_t Host::nextDue() const {
    std::int64_t next = kNever;
    for (const auto& [id, t] : timers_)
        next = std::min(next, t.due);
    if (!frameListeners_.empty()) next = std::min(next, static_cast<std::int64_t>(std::ceil(nextFrameAt_)));
    return next;
}

std::int64_t Host::nextWake() const {
    const std::int64_t frame = frameListeners_.empty() ? kNever : static_cast<std::int64_t>(std::ceil(nextFrameAt_));
    const auto framePeriod = static_cast<std::int64_t>(1000.0 / frameRate_);
    std::int64_t next = std::min(frame, now() + IDLE_LOOK_MS);
    for (const auto& [id, t] : timers_) {
        // What a timer does is seen at the next frame: one due shortly before it waits for it,
        // and the loop wakes once for both. A repeating one waits well short of its period, so
        // that a late wake does not cost it a tick.
        const std::int64_t slack = t.period > 0 ? std::min(t.period - kTimerMargin, framePeriod) : framePeriod;
        const bool waits = t.due <= frame && frame - t.due < slack;
        next = std::min(next, waits ? frame : t.due);
    }
    // One busy poller is enough to cap the sleep, so the rest are not asked.
    for (const auto& [id, busy] : busyPollers_)
        if (busy()) return std::min(next, now() + POLL_INTERVAL_MS);
    return next;
}

void Host::advance(std::int64_t ms) {
    const std::int64_t target = now() + std::max<std::int64_t>(ms, 0);
    std::int64_t lastTurn = -1;
    for (;;) {
        // Something already overdue is handled at the current time, since the clock cannot go
        // back.
        std::int64_t next = std::max(nextDue(), now());
        if (next > target) break;
        clock_->waitUntil(next);
        turn();
        lastTurn = now();
    }
    clock_->waitUntil(target);
    // Skipped when the last turn already ran at the target instant, so that pollers are not called
    // twice for it.
    if (lastTurn != target) turn();
}

int Host::run() {
    while (!exitRequested_) {
        turn();
        // An exit requested during the turn must not wait out another sleep.
        if (exitRequested_) break;
        clock_->waitUntil(nextWake());
    }
    return exitCode_;
}

void Host::notify(const char* type) {
    dispatchEvent(std::make_shared<events::Event>(type));
}

void Host::activate() {
    active_ = true;
    notify(HostEvent::ACTIVATE);
}

void Host::deactivate() {
    active_ = false;
    notify(HostEvent::DEACTIVATE);
}

void Host::backKey() {
    notify(HostEvent::BACK_KEY);
}

void Host::requestExit(int code) {
    // Not bubbling but cancelable: a prevented default makes dispatchEvent return false, and the
    // exit flag and code stay untouched.
    auto event = std::make_shared<events::Event>(HostEvent::EXITING, false, true);
    if (!dispatchEvent(event)) return;
    exitRequested_ = true;
    exitCode_ = code;
}

}  // namespace platform::host
