#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform::events {

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
    ListenerId id = nextId_++;
    Entry e{id, type, std::make_shared<Listener>(std::move(fn)), useCapture, priority};
    auto at = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.priority < priority; });
    listeners_.insert(at, std::move(e));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.type == type; });
}

bool EventDispatcher::dispatchEvent(const EventPtr& event) {
    if (!event->target_) event->target_ = this;
    invokeListeners(*event, EventPhase::AtTarget, this);
    return !event->isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase, EventDispatcher* currentTarget) {
    event.phase_ = phase;
    event.currentTarget_ = currentTarget;
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
        if (event.isImmediatePropagationStopped()) break;
        if (e.type != event.type()) continue;
        if ((phase == EventPhase::Capturing) != e.capture && phase != EventPhase::AtTarget) continue;
        if (phase == EventPhase::AtTarget && e.capture) continue;
        if (std::none_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == e.id; })) continue;
        (*e.fn)(event);
    }
}

}  // namespace platform::events
