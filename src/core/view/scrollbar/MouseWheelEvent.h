#pragma once

#include "platform/display/MouseEvent.h"

namespace core {

// A turn of the mouse wheel over a display object; delta above 0 scrolls up. The window layer
// sends it to the object under the pointer; it bubbles.
class MouseWheelEvent : public platform::display::MouseEvent {
public:
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    explicit MouseWheelEvent(int delta) : MouseEvent(MOUSE_WHEEL, true), delta(delta) {}

    int delta;
};

}  // namespace core
