#pragma once

#include "platform/net/gameserver/FramedConnection.h"
#include "platform/net/gameserver/SystemMessage.h"

#include <asio.hpp>

#include <functional>
#include <memory>
#include <string>

namespace backend {

class GameZone;
class HandOver;

// One client connection of the game server. Its socket is read, framed, parsed and written on one
// of the server's socket threads; what its messages mean is decided on the game's thread, where the
// zone lives. A message that is not what the protocol allows closes the connection.
//
// The server owns each session and ends it on the game's thread once its connection has closed:
// the connection drops its handlers when it closes, and the session's work for the game's thread
// travels on the same hand-over as the closing notice, ahead of it, so no work refers to a
// session that is gone. Ending one whose connection is still open is a fault (checked in debug
// and sanitizer builds).
class GameServerSession {
public:
    using ClosedHandler = std::function<void(int sessionId)>;
    using Connection = platform::net::gameserver::FramedConnection;
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    static constexpr bool CHECKS_CLOSED = true;
#else
    static constexpr bool CHECKS_CLOSED = false;
#endif

    // socketThread: the index of the socket thread that runs the socket's io_context; toSocket and
    // toGame hand work from the game's thread to that thread and back. The zone outlives the
    // session. limits hold until the login; loggedInIdleMs is the idle time allowed after it.
    GameServerSession(int id, int socketThread, asio::ip::tcp::socket socket, HandOver& toSocket, HandOver& toGame,
                      GameZone& zone, Connection::Limits limits, int loggedInIdleMs);
    ~GameServerSession();
    GameServerSession(const GameServerSession&) = delete;
    GameServerSession& operator=(const GameServerSession&) = delete;

    // From the game's thread. start begins reading; onClosed runs on the game's thread once the
    // connection has ended. send and close are carried out on the socket thread, in order.
    void start(ClosedHandler onClosed);
    void send(const std::string& text);
    void close(const std::string& reason);
    // Used on the socket thread only. Shared with the handlers of its reads and writes in flight,
    // which keep it until they have run, whichever thread let go of the session.
    const std::shared_ptr<Connection>& connection() const {
        return connection_;
    }

    int id() const {
        return id_;
    }
    int socketThread() const {
        return socketThread_;
    }

private:
    void onMessage(const std::string& text);
    void onSystemMessage(const platform::net::gameserver::SystemMessage& message);

    int id_;
    int socketThread_;
    std::shared_ptr<Connection> connection_;
    HandOver& toSocket_;
    HandOver& toGame_;
    GameZone& zone_;
    int loggedInIdleMs_;
    // Game thread only.
    bool versionChecked_ = false;
    static constexpr int MAX_MESSAGES_BEFORE_LOGIN = 4;
    int messagesBeforeLogin_ = 0;
};

}  // namespace backend
