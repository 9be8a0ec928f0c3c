#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/host/Clock.h"

namespace platform::host {

// The single-threaded loop. Each turn runs the deferred tasks, calls the pollers (network
// clients), then the timers that are due, earliest first, then the frame listeners when a frame
// of the stage rate is due.
// Lifecycle notices (HostEvent) are dispatched on the host itself.
class Host : public events::EventDispatcher {
public:
    using Task = std::function<void()>;
    using Id = std::uint64_t;

    explicit Host(std::unique_ptr<Clock> clock);
    ~Host() override;

    // The most recently built host that still exists, for code that cannot be handed one.
    static Host* current();

    Clock& clock() { return *clock_; }
    std::int64_t now() const { return clock_->now(); }
    double wallTime() const { return clock_->wallTime(); }

    // Delays and periods below 1 ms count as 1 ms, so a callback never reschedules itself into
    // the turn that runs it.
    Id setTimeout(std::int64_t delayMs, Task task);
    Id setInterval(std::int64_t periodMs, Task task);
    bool cancel(Id timer);
    bool isScheduled(Id timer) const;

    void setFrameRate(double fps);
    double frameRate() const { return frameRate_; }
    Id addFrameListener(Task listener);
    bool removeFrameListener(Id listener);
    // The frames the listeners have been called for so far: a program that draws once a frame
    // compares it with the count it last drew at.
    std::uint64_t framesRun() const { return framesRun_; }

    // Runs task at the start of the next turn, whatever the time; tasks deferred meanwhile wait
    // for the turn after.
    void defer(Task task);

    // `busy`, when given, tells whether the poller waits on traffic that no timer announces (a
    // transfer in flight, an open connection): while it does, the loop sleeps at most
    // POLL_INTERVAL_MS between turns.
    Id addPoller(Task poll, std::function<bool()> busy = {});
    bool removePoller(Id poller);

    // What ends the loop's sleep before nextWake(), callable from any thread: set by a program
    // that can be woken while it waits (on its window's events); empty when nothing can.
    void setWaker(std::function<void()> waker) { waker_ = std::move(waker); }
    const std::function<void()>& waker() const { return waker_; }

    static constexpr std::int64_t POLL_INTERVAL_MS = 5;
    // The other pollers are still looked at this often when nothing else falls due.
    static constexpr std::int64_t IDLE_LOOK_MS = 250;
    // The instant the loop next has something to do: a timer, a frame, a busy poller's next look,
    // at the latest IDLE_LOOK_MS from now. A timer due less than a frame (for a repeating one,
    // well short of its period) before the next frame runs with that frame.
    // Input arriving earlier is the caller's to wait for.
    std::int64_t nextWake() const;

    // One turn at the current time.
    void turn();
    // Lets ms pass, turning at every instant something falls due and once at the end.
    void advance(std::int64_t ms);
    // Turns until an exit goes through; answers the exit code.
    int run();

    void activate();
    void deactivate();
    void backKey();
    // Dispatches EXITING; unless a listener prevents it, run() returns code after this turn.
    void requestExit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    bool isActive() const { return active_; }

private:
    struct Timer {
        std::int64_t due;
        std::int64_t period;  // 0 for a delayed call
        Task task;
    };

    Id schedule(std::int64_t delayMs, std::int64_t period, Task task);
    // The earliest instant at which a timer or a frame falls due; INT64_MAX when none.
    std::int64_t nextDue() const;
    void runTimers(Id limit);
    void runFrame();
    static void callEach(const std::map<Id, Task>& tasks);
    void notify(const char* type);

    std::unique_ptr<Clock> clock_;
    Id nextId_ = 1;
    std::map<Id, Timer> timers_;
    std::map<Id, Task> frameListeners_;
    std::map<Id, Task> pollers_;
    std::map<Id, std::function<bool()>> busyPollers_;
    std::vector<Task> deferred_;
    std::function<void()> waker_;
    double frameRate_ = 24.0;
    double nextFrameAt_ = 0.0;
    std::uint64_t framesRun_ = 0;
    bool active_ = true;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace platform::host
