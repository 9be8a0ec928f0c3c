#pragma once

#include "platform/events/Event.h"
#include "platform/net/gameserver/Room.h"
#include "platform/value/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::net::gameserver {

// A notice of the game-server client. Which fields are filled depends on the type.
class GameServerEvent : public platform::events::Event {
public:
    static inline const std::string CONFIG_LOAD_SUCCESS = "onConfigLoadSuccess";
    static inline const std::string CONFIG_LOAD_FAILURE = "onConfigLoadFailure";  // error
    static inline const std::string CONNECTION = "onConnection";                  // success, error
    static inline const std::string LOGIN = "onLogin";                            // success, userName, userId, error
    static inline const std::string ROOM_LIST_UPDATE = "onRoomListUpdate";        // rooms
    static inline const std::string ROOM_ADDED = "onRoomAdded";                   // room
    static inline const std::string JOIN_ROOM = "onJoinRoom";                     // room
    static inline const std::string USER_COUNT_CHANGE = "onUserCountChange";      // room
    static inline const std::string CONNECTION_LOST = "onConnectionLost";         // error (the reason)
    static inline const std::string EXTENSION_RESPONSE = "onExtensionResponse";   // data

    explicit GameServerEvent(const std::string& type) : Event(type) {}

    bool success = false;
    std::string error;
    std::string userName;
    int userId = -1;
    std::shared_ptr<Room> room;
    std::vector<std::shared_ptr<Room>> rooms;
    platform::Value data;
};

}  // namespace platform::net::gameserver
