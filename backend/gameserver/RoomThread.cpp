/*
 * Runs one io_context on a thread of its own, from start to stop, with hand-overs to and from the
 * zone and out to each socket thread.
 */
#include "backend/gameserver/RoomThread.h"

#include <pthread.h>

#include <string>

namespace backend {

RoomThread::RoomThread(int index, asio::io_context& zone, const std::vector<asio::any_io_executor>& sockets)
    : index_(index),
      fromZone_(std::make_unique<HandOver>(zone.get_executor(), io_.get_executor(), HandOver::Order::AfterWrites)),
      toZone_(std::make_unique<HandOver>(io_.get_executor(), zone.get_executor(), HandOver::Order::AfterWrites)) {
    for (const auto& socket : sockets) {
        toSockets_.push_back(std::make_unique<HandOver>(io_.get_executor(), socket));
        toSocketViews_.push_back(toSockets_.back().get());
    }
}

RoomThread::~RoomThread() {
    stop();
}

void RoomThread::start() {
    thread_ = std::thread([this] {
        const std::string name = "game-rooms-" + std::to_string(index_);
        pthread_setname_np(pthread_self(), name.c_str());
        // Without the guard, run would return as soon as the loop had nothing left to do, and the
        // thread would end.
        auto work = asio::make_work_guard(io_);
        io_.run();
    });
}

void RoomThread::stop() {
    // Makes stop harmless before start and on a second call, such as the destructor's.
    if (!thread_.joinable()) return;
    io_.stop();
    thread_.join();
}

}  // namespace backend
