#pragma once

#include "platform/net/gameserver/FramedConnection.h"

#include <functional>
#include <memory>
#include <string>

namespace backend {

class GameZone;

// One client connection of the game server: reads its system and extension messages and hands
// them to the zone. A message that is not what the protocol allows closes the connection.
class GameServerSession {
public:
    using ClosedHandler = std::function<void(int sessionId)>;

    GameServerSession(int id, std::shared_ptr<platform::net::gameserver::FramedConnection> connection, GameZone& zone);

    void start(ClosedHandler onClosed);
    void send(const std::string& text);
    void close(const std::string& reason);
    int id() const { return id_; }

private:
    void onMessage(const std::string& text);
    void onSystemMessage(const std::string& text);

    int id_;
    std::shared_ptr<platform::net::gameserver::FramedConnection> connection_;
    GameZone& zone_;
    bool versionChecked_ = false;
};

}  // namespace backend
