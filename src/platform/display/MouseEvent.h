/*
 * Carries one pointer action to listeners: its type, its position in local and stage coordinates,
 * the button state and a second object involved. Given just a type, the event bubbles, sits at the
 * origin and reports the button as up.
 */
#pragma once

#include "platform/events/Event.h"

namespace platform::display {

class DisplayObject;

class MouseEvent : public events::Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    MouseEvent(std::string type, bool bubbles = true, double localX = 0, double localY = 0, double stageX = 0,
               double stageY = 0, bool buttonDown = false, DisplayObject* relatedObject = nullptr)
        : Event(std::move(type), bubbles),
          localX(localX),
          localY(localY),
          stageX(stageX),
          stageY(stageY),
          buttonDown(buttonDown),
          relatedObject(relatedObject) {}

    double localX, localY, stageX, stageY;
    bool buttonDown;
    // Null unless given. The event does not own this object, so a listener that keeps the pointer
    // must make sure the object outlives its use.
    DisplayObject* relatedObject;
};

}  // namespace platform::display
