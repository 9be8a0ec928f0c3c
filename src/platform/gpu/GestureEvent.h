/*
 * Reports a gesture's change of state with the states before and after it, and does not bubble.
 * PanGesture sends the general type first, then the type for the new state if there is one.
 */
#pragma once

#include "platform/events/Event.h"
#include "platform/gpu/GestureState.h"

namespace platform::gpu {

class GestureEvent : public events::Event {
public:
    static constexpr const char* GESTURE_STATE_CHANGE = "gestureStateChange";
    static constexpr const char* GESTURE_BEGAN = "gestureBegan";
    static constexpr const char* GESTURE_CHANGED = "gestureChanged";
    static constexpr const char* GESTURE_ENDED = "gestureEnded";
    static constexpr const char* GESTURE_FAILED = "gestureFailed";

    GestureEvent(std::string type, GestureState newState, GestureState oldState)
        : Event(std::move(type)),
          newState(newState),
          oldState(oldState) {}

    GestureState newState, oldState;
};

}  // namespace platform::gpu
