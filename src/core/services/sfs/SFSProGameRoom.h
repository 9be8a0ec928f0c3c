#pragma once

#include "core/services/sfs/SFSGameRoom.h"

namespace core {

// A game room backed by the game-server client's room object. Its name is the settings room's
// game-server id, "_" and a number; the part before the last "_" is its type.
class SFSProGameRoom : public SFSGameRoom {
public:
    void init(const std::shared_ptr<platform::net::gameserver::Room>& room) override;

    std::string sfsRoomId() const override { return _sfsRoomId; }
    std::string sfsRoomType() const override { return _sfsRoomType; }
    std::string sfsRoomName() const override { return _sfsRoomId; }
    std::shared_ptr<platform::net::gameserver::Room> rawSFSData() const override { return _room; }

    // The name up to, not including, its last "_"; empty without one.
    static std::string typeOf(const std::string& roomName);

private:
    std::shared_ptr<platform::net::gameserver::Room> _room;
    std::string _sfsRoomId;
    std::string _sfsRoomType;
};

}  // namespace core
