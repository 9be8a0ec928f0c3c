#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace platform::events {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Temporary stand-in until the shared event layer lands.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;
    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0);
    bool removeEventListener(ListenerId id);
    void removeAllEventListeners() { listeners_.clear(); }
    bool hasEventListener(const std::string& type) const;
    virtual bool dispatchEvent(const EventPtr& event);

protected:
    void invokeListeners(Event& event, EventPhase phase, EventDispatcher* currentTarget);
    static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

private:
    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> fn;
        bool capture;
        int priority;
    };
    std::vector<Entry> listeners_;
    static inline ListenerId nextId_ = 1;
};

}  // namespace platform::events
