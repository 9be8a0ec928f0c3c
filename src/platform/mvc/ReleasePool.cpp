#include "platform/mvc/ReleasePool.h"

#include "platform/host/Host.h"

namespace platform::mvc {

void ReleasePool::hold(std::shared_ptr<void> object) {
    if (!object) return;
    held_.push_back(std::move(object));
    // One drain per hold: a drain that finds the pool empty does nothing, and no flag can go
    // stale when a host ends before its deferred tasks ran.
    auto* host = host::Host::current();
    if (!host) return;
    host->defer([weak = std::weak_ptr<ReleasePool*>(self_)] {
        if (auto self = weak.lock()) (*self)->drain();
    });
}

void ReleasePool::drain() {
    // Destructors may hand new objects to the pool: let them go into a fresh list.
    auto dying = std::move(held_);
    held_.clear();
}

}  // namespace platform::mvc
