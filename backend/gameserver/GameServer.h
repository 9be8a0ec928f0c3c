#pragma once

#include "backend/gameserver/GameServerOptions.h"
#include "platform/value/Value.h"

#include <asio.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace backend {

class GameServerSession;
class GameZone;

// The loopback game server: a TCP server of the game-server protocol with the zone "bingo".
// It runs on its own thread with its own io_context, as a separate process would.
class GameServer {
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds and starts serving; false with the reason when that is not possible.
    bool start(std::string* error = nullptr);
    void stop();
    std::uint16_t port() const { return port_; }
    // Sends a push notification {title, message, custom} to the player's sessions on the server's
    // thread; answers how many it reached (0 when the player is not connected or the server is
    // not running).
    int push(const std::string& userName, const platform::Value& notification);

private:
    void accept();

    GameServerOptions options_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<GameZone> zone_;
    std::map<int, std::shared_ptr<GameServerSession>> sessions_;
    int nextSessionId_ = 1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace backend
