#pragma once

#include "backend/AcceptBackOff.h"
#include "backend/gameserver/GameServerOptions.h"
#include "platform/value/Value.h"

#include <asio.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace backend {

class GameServerSession;
class HandOver;
class GameZone;
class RoomThread;

// The loopback game server: a TCP server of the game-server protocol with the zone "bingo".
// The zone (its users, room list and joins) runs on one game thread with its own io_context, as a
// separate process would, and its rooms are spread over a few room threads beside it, each room on
// one, since rooms share nothing; the players' sockets are read and written on a few socket threads,
// so that the cost of writing to many sockets at once never holds up the game's timing or answers.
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
    // The connections open now.
    int sessionCount();

private:
    void accept();
    // Hands every session's close to its socket thread.
    void closeSessions(const std::string& reason);
    // One message to many sessions, from the thread whose hand-overs to the socket threads these
    // are: one hand-over per socket thread.
    void sendToAll(const std::vector<HandOver*>& toSockets, const std::vector<int>& sessionIds,
                   const std::string& text);

    struct SocketThread {
        asio::io_context io;
        std::unique_ptr<HandOver> fromGame;
        std::unique_ptr<HandOver> toGame;
        std::thread thread;
    };

    GameServerOptions options_;
    // Before the game's io_context: sockets held by its queued handlers belong to these.
    std::vector<std::unique_ptr<SocketThread>> socketThreads_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer acceptTimer_;
    AcceptBackOff backOff_;
    // The game's thread's hand-overs to the socket threads.
    std::vector<HandOver*> toSockets_;
    // Made at each start, and ended by stop(): first the threads stop, then the zone goes, then
    // the threads. The zone hands its rooms to the threads by reference, for as long as it lives.
    std::vector<std::unique_ptr<RoomThread>> roomThreads_;
    std::unique_ptr<GameZone> zone_;
    // Changed on the game's thread only, which reads it freely; the room threads read it locked.
    // A session ends once its connection has closed, or in stop(), before the zone.
    std::shared_mutex sessionsMutex_;
    std::map<int, std::unique_ptr<GameServerSession>> sessions_;
    int nextSessionId_ = 1;
    std::size_t nextSocketThread_ = 0;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace backend
