#pragma once

#include "core/events/GameEvent.h"
#include "core/vo/EventVOGameError.h"

namespace core {

// A failed remoting call, a lost game-server connection or a lost internet connection. The error
// type travels in the payload; the event type is always ERROR.
class GameErrorEvent : public GameEvent {
public:
    static constexpr const char* ERROR = "GameErrorEvent.error";

    static constexpr int TYPE_AMF_FAULT = 0;
    static constexpr int TYPE_SFS_CONNECTION_LOST = 1;
    static constexpr int TYPE_NO_INTERNET = 2;

    explicit GameErrorEvent(int errorType, const platform::Value& data = platform::Value(nullptr))
        : GameEvent(ERROR, std::make_shared<EventVOGameError>(errorType, data)) {}

    std::shared_ptr<EventVOGameError> errorData() const { return eventDataAs<EventVOGameError>(); }
};

}  // namespace core
