/*
 * One thread alternates between two waits: poll() on the socket and a stop descriptor, then, after
 * calling ready_, the condition variable until rearm(). Without the second wait, unread data would
 * make poll() return again at once.
 */
#include "platform/net/gameserver/ReadinessWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform::net::gameserver {

ReadinessWatch::ReadinessWatch(int socket, std::function<void()> ready)
    : socket_(::dup(socket)),
      stop_(::eventfd(0, EFD_CLOEXEC)),
      ready_(std::move(ready)) {
    if (socket_ >= 0 && stop_ >= 0) thread_ = std::thread([this] { run(); });
}

ReadinessWatch::~ReadinessWatch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The thread may be asleep in either wait: this ends the one for rearm(), and the eventfd
    // write ends the one in poll(). The descriptors are closed only after the join, since the
    // thread polls them.
    rearmed_.notify_one();
    if (stop_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) ::close(socket_);
    if (stop_ >= 0) ::close(stop_);
}

void ReadinessWatch::rearm() {
    {
        std::lock_guard lock(mutex_);
        if (armed_) return;
        armed_ = true;
    }
    rearmed_.notify_one();
}

void ReadinessWatch::run() {
    for (;;) {
        pollfd fds[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        {
            std::lock_guard lock(mutex_);
            // Cleared before ready_() so that a rearm() arriving during the call is kept; clearing
            // it afterwards would lose that request.
            armed_ = false;
        }
        ready_();
        std::unique_lock lock(mutex_);
        rearmed_.wait(lock, [this] { return armed_ || stopping_; });
        if (stopping_) return;
    }
}

}  // namespace platform::net::gameserver
