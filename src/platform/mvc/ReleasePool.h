#pragma once

#include <memory>
#include <vector>

namespace platform::mvc {

// Keeps objects that their owner let go of alive until the host's next turn, so that an object
// whose own method ended its hold (a command releasing itself, a mediator removing its view) is
// not destroyed under that method. Without a host they live until the pool ends.
class ReleasePool {
public:
    ReleasePool() = default;
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;

    void hold(std::shared_ptr<void> object);

private:
    void drain();

    std::vector<std::shared_ptr<void>> held_;
    std::shared_ptr<ReleasePool*> self_ = std::make_shared<ReleasePool*>(this);
};

}  // namespace platform::mvc
