#include "backend/gameserver/HandOver.h"

namespace backend {

HandOver::HandOver(asio::any_io_executor from, asio::any_io_executor to, Order order)
    : from_(std::move(from)),
      to_(std::move(to)),
      order_(order) {}

void HandOver::add(std::function<void()> work) {
    pending_.push_back(std::move(work));
    if (posted_) return;
    posted_ = true;
    // Queued behind the handlers that are ready now, so their work leaves together.
    asio::post(from_, [this] {
        posted_ = false;
        auto run = [batch = std::move(pending_)] {
            for (const auto& work : batch)
                work();
        };
        pending_.clear();
        // A write handed over before any work of this batch has its post queued before this
        // moment; queued once more, the batch leaves behind it.
        if (order_ == Order::AfterWrites)
            asio::post(from_, [to = to_, run = std::move(run)]() mutable { asio::post(to, std::move(run)); });
        else
            asio::post(to_, std::move(run));
    });
}

}  // namespace backend
