#include "backend/gameserver/HandOver.h"

namespace backend {

HandOver::HandOver(asio::any_io_executor from, asio::any_io_executor to) : from_(std::move(from)), to_(std::move(to)) {}

void HandOver::add(std::function<void()> work) {
    pending_.push_back(std::move(work));
    if (posted_) return;
    posted_ = true;
    // Queued behind the handlers that are ready now, so their work leaves together.
    asio::post(from_, [this] {
        posted_ = false;
        asio::post(to_, [batch = std::move(pending_)] {
            for (const auto& work : batch)
                work();
        });
        pending_.clear();
    });
}

}  // namespace backend
