#include "platform/mvc/ReleasePool.h"

#include "platform/host/Host.h"

namespace platform::mvc {

void ReleasePool::hold(std::shared_ptr<void> object) {
    if (!object) return;
    held_.push_back(std::move(object));
    auto* host = host::Host::current();
    if (scheduled_ || !host) return;
    scheduled_ = true;
    host->defer([weak = std::weak_ptr<ReleasePool*>(self_)] {
        if (auto self = weak.lock()) (*self)->drain();
    });
}

void ReleasePool::drain() {
    scheduled_ = false;
    // Destructors may hand new objects to the pool: let them go into a fresh list.
    auto dying = std::move(held_);
    held_.clear();
}

}  // namespace platform::mvc
