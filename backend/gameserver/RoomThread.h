#pragma once

#include "backend/gameserver/HandOver.h"

#include <asio.hpp>

#include <memory>
#include <thread>
#include <vector>

namespace backend {

// A game thread of the server's rooms: the rooms given to it run their rounds, timers and ledger
// answers on it alone. Rooms are independent, so each thread is a loop of its own; the zone hands
// it work and takes work back through hand-overs that leave behind the writes given before them,
// so a player reads what the zone or a room sent in the order it was sent.
class RoomThread {
public:
    // zone: the zone's io_context; sockets: the socket threads' executors, by their index.
    RoomThread(int index, asio::io_context& zone, const std::vector<asio::any_io_executor>& sockets);
    ~RoomThread();
    RoomThread(const RoomThread&) = delete;
    RoomThread& operator=(const RoomThread&) = delete;

    void start();
    // Ends the loop and waits for it; work still queued is dropped with the thread.
    void stop();

    asio::io_context& io() { return io_; }
    // On the zone's thread: work for this thread.
    void fromZone(std::function<void()> work) { fromZone_->add(std::move(work)); }
    // On this thread: work for the zone's thread.
    void toZone(std::function<void()> work) { toZone_->add(std::move(work)); }
    // On this thread: the hand-over to each socket thread.
    const std::vector<HandOver*>& toSockets() const { return toSocketViews_; }

private:
    int index_;
    asio::io_context io_;
    std::unique_ptr<HandOver> fromZone_;
    std::unique_ptr<HandOver> toZone_;
    std::vector<std::unique_ptr<HandOver>> toSockets_;
    std::vector<HandOver*> toSocketViews_;
    std::thread thread_;
};

}  // namespace backend
