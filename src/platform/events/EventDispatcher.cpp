/*
 * Stores listeners by event type in priority order and calls them during a dispatch. Two maps are
 * kept in step, one from type to entries and one from id to type, so that a listener can be
 * removed by its id alone. A subclass that walks a tree builds on beginDispatch, one
 * invokeListeners per node, and endDispatch.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform::events {

namespace {
// Shared by all dispatchers and starting at 1, which leaves 0 free to mean "no listener", as
// PanGesture uses it.
ListenerId nextListenerId = 1;
}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
    auto entry = std::make_shared<Entry>(Entry{nextListenerId++, std::move(fn), useCapture, priority});
    auto& list = listeners_[type];
    // Finds the first entry of lower priority, so equals keep their order: adding a 5 to 10, 5, 0
    // puts it between 5 and 0.
    auto pos =
        std::upper_bound(list.begin(), list.end(), priority, [](int p, const EntryPtr& e) { return p > e->priority; });
    list.insert(pos, entry);
    typeOf_.emplace(entry->id, type);
    listenerAdded(type);
    return entry->id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    auto it = typeOf_.find(id);
    if (it == typeOf_.end()) return false;
    auto listIt = listeners_.find(it->second);
    // Erased only after the lookup above, which reads the type string held by this entry.
    typeOf_.erase(it);
    if (listIt == listeners_.end()) return false;
    auto& list = listIt->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->id == id) {
            (*e)->removed = true;
            list.erase(e);
            break;
        }
    }
    // An empty list has to go, since hasEventListener takes the presence of the key as its answer.
    if (list.empty()) listeners_.erase(listIt);
    return true;
}

void EventDispatcher::removeAllEventListeners() {
    // A dispatch under way holds its own snapshot of entries, which clearing the maps does not
    // reach; the flag makes it skip them.
    for (auto& [type, list] : listeners_) {
        for (auto& e : list)
            e->removed = true;
    }
    listeners_.clear();
    typeOf_.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return !listeners_.empty() && listeners_.find(type) != listeners_.end();
}

bool EventDispatcher::dispatchEvent(const EventPtr& event) {
    if (!event) return false;
    beginDispatch(*event, this);
    invokeListeners(*event, EventPhase::AtTarget, this);
    endDispatch(*event);
    return !event->isDefaultPrevented();
}

void EventDispatcher::beginDispatch(Event& event, EventDispatcher* target) {
    event.target_ = target;
    event.propagationStopped_ = false;
    event.immediateStopped_ = false;
    event.defaultPrevented_ = false;
}

void EventDispatcher::endDispatch(Event& event) {
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase, EventDispatcher* currentTarget) {
    auto found = listeners_.find(event.type());
    if (found == listeners_.end()) return;
    // Capture listeners run in the capturing phase alone, the others at the target and while
    // bubbling.
    const bool capture = phase == EventPhase::Capturing;
    // A snapshot keeps the walk valid while listeners add or remove listeners.
    std::vector<EntryPtr> snapshot;
    snapshot.reserve(found->second.size());
    for (const auto& e : found->second) {
        if (e->useCapture == capture) snapshot.push_back(e);
    }
    event.currentTarget_ = currentTarget;
    event.phase_ = phase;
    for (const auto& e : snapshot) {
        if (e->removed) continue;
        e->fn(event);  // the snapshot keeps the entry alive even if the listener removes it
        if (event.immediateStopped_) break;
    }
}

}  // namespace platform::events
