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
    // Between two game threads, work must not overtake the writes handed to the socket threads
    // before it: what it sends in turn would reach a player ahead of them. AfterWrites leaves one
    // turn later, behind every hand-over of the sending thread that had work before it.
    enum class Order { Direct, AfterWrites };

    HandOver(asio::any_io_executor from, asio::any_io_executor to, Order order = Order::Direct);
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    // On the sending thread only; the work runs on the other thread, in the order given.
    void add(std::function<void()> work);

private:
    asio::any_io_executor from_;
    asio::any_io_executor to_;
    Order order_;
    std::vector<std::function<void()>> pending_;
    bool posted_ = false;
};

}  // namespace backend
