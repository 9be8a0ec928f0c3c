#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/events/Event.h"

namespace platform::events {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Listeners by event type, called by priority (higher first), then in the order they were added.
// A listener removed during a dispatch is not called any more; one added during a dispatch is
// first called by the next dispatch.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0);
    bool removeEventListener(ListenerId id);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view type) const;

    // Delivers the event to this object's listeners; true unless a listener prevented the default.
    virtual bool dispatchEvent(const EventPtr& event);

protected:
    // Told after a listener for `type` is added.
    virtual void listenerAdded(const std::string& /*type*/) {}
    // Starts a dispatch: clears the propagation flags and sets the target.
    static void beginDispatch(Event& event, EventDispatcher* target);
    // Calls the listeners of one node of a propagation path for the given phase.
    void invokeListeners(Event& event, EventPhase phase, EventDispatcher* currentTarget);
    static void endDispatch(Event& event);

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool useCapture;
        int priority;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    // Looked up by a view as well, so that asking for a type makes no string.
    struct TypeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view type) const { return std::hash<std::string_view>()(type); }
    };

    std::unordered_map<std::string, std::vector<EntryPtr>, TypeHash, std::equal_to<>> listeners_;
    std::unordered_map<ListenerId, std::string> typeOf_;
};

}  // namespace platform::events
