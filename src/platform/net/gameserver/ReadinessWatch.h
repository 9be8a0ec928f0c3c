#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::net::gameserver {

// Watches a socket from a thread of its own and calls `ready` (from that thread) when there is
// something to read, so that a loop asleep until its next timer wakes for the server's traffic.
// After each call it looks again only once rearm() says the loop has read.
class ReadinessWatch {
public:
    ReadinessWatch(int socket, std::function<void()> ready);
    ~ReadinessWatch();
    ReadinessWatch(const ReadinessWatch&) = delete;
    ReadinessWatch& operator=(const ReadinessWatch&) = delete;

    void rearm();

private:
    void run();

    // A duplicate of the socket: the connection may close its own at any time without this
    // thread ever waiting on a number the system has given to another file.
    int socket_ = -1;
    int stop_ = -1;
    std::function<void()> ready_;
    std::mutex mutex_;
    std::condition_variable rearmed_;
    bool armed_ = true;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::net::gameserver
