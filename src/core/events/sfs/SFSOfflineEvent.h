#pragma once

#include "core/events/GameEvent.h"

namespace core {

// The link between the connector and the local emulation of the room extension.
class SFSOfflineEvent : public GameEvent {
public:
    static constexpr const char* SEND_EXT_MSG = "SFSOfflineEvent.sendExtMsg";
    static constexpr const char* RESPONSE = "SFSOfflineEvent.response";
    static constexpr const char* ENTER_LOBBY = "SFSOfflineEvent.enterLobby";

    explicit SFSOfflineEvent(std::string type, const platform::Value& data = platform::Value(nullptr))
        : GameEvent(std::move(type), data) {}
};

}  // namespace core
