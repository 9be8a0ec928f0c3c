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
class GameServerSession : public std::enable_shared_from_this<GameServerSession> {
public:
    using ClosedHandler = std::function<void(int sessionId)>;

    // socketThread: the index of the socket thread that runs the socket's io_context; toSocket and
    // toGame hand work from the game's thread to that thread and back.
    // limits hold until the login; loggedInIdleMs is the idle time allowed after it.
    GameServerSession(int id, int socketThread, asio::ip::tcp::socket socket, HandOver& toSocket, HandOver& toGame,
                      std::weak_ptr<GameZone> zone, platform::net::gameserver::FramedConnection::Limits limits,
                      int loggedInIdleMs);

    // From the game's thread. start begins reading; onClosed runs on the game's thread once the
    // connection has ended. send and close are carried out on the socket thread, in order.
    void start(ClosedHandler onClosed);
    void send(const std::string& text);
    void close(const std::string& reason);
    // On the socket thread.
    void sendNow(const std::string& text) { connection_->send(text); }
    void closeNow(const std::string& reason) { connection_->close(reason); }

    int id() const { return id_; }
    int socketThread() const { return socketThread_; }

private:
    void onMessage(const std::string& text);
    void onSystemMessage(const platform::net::gameserver::SystemMessage& message);

    int id_;
    int socketThread_;
    std::shared_ptr<platform::net::gameserver::FramedConnection> connection_;
    HandOver& toSocket_;
    HandOver& toGame_;
    std::weak_ptr<GameZone> zone_;
    int loggedInIdleMs_;
    // Game thread only.
    bool versionChecked_ = false;
    static constexpr int MAX_MESSAGES_BEFORE_LOGIN = 4;
    int messagesBeforeLogin_ = 0;
};

}  // namespace backend
