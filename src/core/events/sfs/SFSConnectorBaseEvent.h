/*
 * Supplies the connection-level types and the constructor that BingoSFSEvent inherits, so a change
 * to its parameters reaches that class as well.
 */
#pragma once

#include "core/events/GameEvent.h"

namespace core {

// The connector's notices about the connection, the login and the room join.
class SFSConnectorBaseEvent : public GameEvent {
public:
    static constexpr const char* CONNECTION_SUCCESS = "SFSConnectorBaseEvent.connectionSuccess";
    static constexpr const char* CONNECTION_LOST = "SFSConnectorBaseEvent.connectionLost";
    static constexpr const char* LOGIN_SUCCESS = "SFSConnectorBaseEvent.loginSuccess";
    static constexpr const char* ROOM_JOIN_SUCCESS = "SFSConnectorBaseEvent.roomJoinSuccess";

    // Takes a ready payload object, not a loose Value; null is turned into an empty EventDataVO by
    // GameEvent.
    explicit SFSConnectorBaseEvent(std::string type, std::shared_ptr<EventDataVO> data = nullptr, bool bubbles = false,
                                   bool cancelable = false)
        : GameEvent(std::move(type), std::move(data), bubbles, cancelable) {}
};

}  // namespace core
