#pragma once

#include "platform/events/Event.h"

namespace platform::display {

// A key pressed while an object has the stage's focus; it goes to that object and bubbles.
class KeyboardEvent : public events::Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr int BACKSPACE = 8;
    static constexpr int ENTER = 13;

    KeyboardEvent(const char* type, int keyCode) : Event(type, true), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
};

}  // namespace platform::display
