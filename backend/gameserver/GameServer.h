#pragma once

#include "backend/gameserver/GameServerOptions.h"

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
    std::uint16_t port() const { return _port; }

private:
    void accept();

    GameServerOptions _options;
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::unique_ptr<GameZone> _zone;
    std::map<int, std::shared_ptr<GameServerSession>> _sessions;
    int _nextSessionId = 1;
    std::uint16_t _port = 0;
    std::thread _thread;
};

}
