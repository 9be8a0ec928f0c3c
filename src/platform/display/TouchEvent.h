/*
 * A bubbling event for one touch point, with a local and a stage position that the sender
 * supplies; nothing here converts one into the other.
 */
#pragma once

#include "platform/events/Event.h"

namespace platform::display {

class TouchEvent : public events::Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";

    TouchEvent(std::string type, int touchPointID = 0, double localX = 0, double localY = 0, double stageX = 0,
               double stageY = 0)
        : Event(std::move(type), true),
          touchPointID(touchPointID),
          localX(localX),
          localY(localY),
          stageX(stageX),
          stageY(stageY) {}

    int touchPointID;
    // Not a constructor argument, so it stays true unless the event's creator changes it.
    bool isPrimaryTouchPoint = true;
    double localX, localY, stageX, stageY;
};

}  // namespace platform::display
