#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/value/NativeObject.h"

namespace core {

// Root of the framework's events. A native object too, so that an event can travel inside a
// payload (a view's context event wraps the event it hands to its mediator).
class FlashEvent : public platform::events::Event, public platform::NativeObject {
public:
    explicit FlashEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace core
