#pragma once

// A standard header first: asio picks its allocator from the library's configuration, and every
// file must see the same one.
#include <functional>
#include <vector>

#include <asio.hpp>

namespace backend {

// Hands work from one thread's event loop to another's in batches: what the sending thread gives
// during one turn of its loop (everything its ready handlers do) leaves in one post when that turn
// is over, so a burst of messages costs the other thread one wake-up, and nothing waits for a timer.
class HandOver {
public:
    HandOver(asio::any_io_executor from, asio::any_io_executor to);
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    // On the sending thread only; the work runs on the other thread, in the order given.
    void add(std::function<void()> work);

private:
    asio::any_io_executor from_;
    asio::any_io_executor to_;
    std::vector<std::function<void()>> pending_;
    bool posted_ = false;
};

}  // namespace backend
