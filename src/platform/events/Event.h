/*
 * Holds the state of one event on its way through a dispatch. Receivers can only raise flags; the
 * target, the current target and the phase are written by EventDispatcher, a friend, which also
 * clears the flags at the start of each dispatch.
 */
#pragma once

#include <memory>
#include <string>

namespace platform::events {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event with a string type. Made with std::make_shared and dispatched as an EventPtr, so that
// receivers may keep it (shared_from_this) beyond the dispatch.
class Event : public std::enable_shared_from_this<Event> {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)),
          bubbles_(bubbles),
          cancelable_(cancelable) {}
    virtual ~Event() = default;

    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    // Neither pointer owns its object. The target stays set after the dispatch while the current
    // target becomes null again, so an event that is kept does not keep its target alive.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { propagationStopped_ = true; }
    // Sets both flags, because the loop over one node's listeners tests one and the walk up the
    // ancestors tests the other.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

using EventPtr = std::shared_ptr<Event>;

}  // namespace platform::events
