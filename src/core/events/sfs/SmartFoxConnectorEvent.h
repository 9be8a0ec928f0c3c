#pragma once

#include "core/events/GameEvent.h"

namespace core {

// Requests to the connector (join, buy cards, reconnect) and its room notices.
class SmartFoxConnectorEvent : public GameEvent {
public:
    static constexpr const char* ENTER_ROOM = "SmartFoxConnectorEvent.enterRoom";
    static constexpr const char* BUY_CARD = "SmartFoxConnectorEvent.buyCard";
    static constexpr const char* ROOM_LIST_UPDATE = "SmartFoxConnectorEvent.roomListUpdate";
    static constexpr const char* ROOM_INFO_UPDATE = "SmartFoxConnectorEvent.roomInfoUpdate";
    static constexpr const char* RECONNECT = "SmartFoxConnectorEvent.reconnect";

    explicit SmartFoxConnectorEvent(std::string type, const platform::Value& data = platform::Value(nullptr))
        : GameEvent(std::move(type), data) {}

    // The same type with the same payload object.
    std::shared_ptr<SmartFoxConnectorEvent> clone() const {
        return std::make_shared<SmartFoxConnectorEvent>(type(), platform::Value::native(eventData()));
    }
};

}  // namespace core
