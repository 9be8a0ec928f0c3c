#pragma once

#include "core/mvc/BaseActor.h"
#include "platform/net/gameserver/Room.h"

#include <memory>
#include <string>

namespace core {

// A room of the game server's room list as the app sees it. Empty texts stand for "none".
class SFSRoom : public BaseActor {
public:
    virtual void init(const std::shared_ptr<platform::net::gameserver::Room>& room) { (void)room; }

    // The settings room id; none for lobbies.
    const std::string& id() const { return _id; }
    virtual std::string sfsRoomId() const { return {}; }
    virtual std::string sfsRoomType() const { return {}; }
    virtual std::string sfsRoomName() const { return {}; }
    virtual std::shared_ptr<platform::net::gameserver::Room> rawSFSData() const { return nullptr; }

protected:
    std::string _id;
};

}  // namespace core
