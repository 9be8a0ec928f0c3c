#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/events/GameTimerEvent.h"
#include "platform/events/EventDispatcher.h"

namespace core {

// The listeners one framework object holds on the context's bus, so that none outlives it: what
// is still registered when the holder goes away is removed.
class BusListeners {
public:
    // The game timer's tick type, which actors and commands register for.
    static constexpr const char* TIMER_TICK = GameTimerEvent::TIMER;

    BusListeners() = default;
    ~BusListeners() { removeAll(); }
    BusListeners(const BusListeners&) = delete;
    BusListeners& operator=(const BusListeners&) = delete;

    // 0 when there is no bus.
    platform::events::ListenerId add(const std::shared_ptr<platform::events::EventDispatcher>& bus,
                                     const std::string& type, platform::events::Listener listener,
                                     bool useCapture = false, int priority = 0);
    bool remove(platform::events::ListenerId id);
    void removeAll();

private:
    std::shared_ptr<platform::events::EventDispatcher> bus_;
    std::set<platform::events::ListenerId> ids_;
};

}  // namespace core
