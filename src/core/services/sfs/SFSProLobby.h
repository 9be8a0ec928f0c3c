#pragma once

#include "core/services/sfs/SFSLobby.h"

namespace core {

// A lobby backed by the game-server client's room object; its game-server id is the room's name.
class SFSProLobby : public SFSLobby {
public:
    void init(const std::shared_ptr<platform::net::gameserver::Room>& room) override { _room = room; }

    std::string sfsRoomId() const override { return _room ? _room->name() : std::string(); }
    std::string sfsRoomName() const override { return sfsRoomId(); }
    std::shared_ptr<platform::net::gameserver::Room> rawSFSData() const override { return _room; }

private:
    std::shared_ptr<platform::net::gameserver::Room> _room;
};

}  // namespace core
