#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

// The host application's notices as the device root passes them to the context.
class AirNativeEvent : public core::GameEvent {
public:
    static constexpr const char* BACK_KEY_CLICK = "AirNativeEvent.backKeyClick";
    // Data {reason, arguments}.
    static constexpr const char* APP_INVOKE = "AirNativeEvent.invoke";

    using GameEvent::GameEvent;
};

}  // namespace bingo
