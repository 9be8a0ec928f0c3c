#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/gameserver/ClientConfig.h"
#include "platform/net/gameserver/ConfigLoader.h"
#include "platform/net/gameserver/FramedConnection.h"
#include "platform/net/gameserver/GameServerEvent.h"
#include "platform/net/gameserver/ReadinessWatch.h"
#include "platform/net/gameserver/Room.h"
#include "platform/value/Value.h"

#include <asio.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::net::gameserver {

class SystemMessage;

// Client of the multiplayer game server. Every operation returns at once; results arrive as
// GameServerEvent notices while poll() runs from the host loop.
class GameServerClient : public platform::events::EventDispatcher {
public:
    static constexpr int API_VERSION = 165;

    explicit GameServerClient(std::shared_ptr<ConfigLoader> configLoader = nullptr);
    ~GameServerClient() override;
    GameServerClient(const GameServerClient&) = delete;
    GameServerClient& operator=(const GameServerClient&) = delete;

    bool debug() const { return _debug; }
    void setDebug(bool debug) { _debug = debug; }

    // Loads the configuration document and, when autoConnect is set, connects to the server it names.
    void loadConfig(const std::string& url, bool autoConnect = true);
    const std::optional<ClientConfig>& config() const { return _config; }

    void connect(const std::string& ip, std::uint16_t port);
    void login(const std::string& zone, const std::string& name, const std::string& password);
    void getRoomList();
    // Sends an extension message to the active room (or to roomId when given).
    void sendXtMessage(const std::string& extension, const std::string& command, const platform::Value& params,
                       std::optional<int> roomId = std::nullopt);
    // Ends the connection; a live connection reports CONNECTION_LOST, an attempt reports a failed CONNECTION.
    void disconnect();

    bool isConnected() const { return _state == State::Connected; }
    // Connecting or connected: traffic may arrive at any time.
    bool active() const { return _state != State::Idle; }
    // Called from a thread of the client's own when a connected server's traffic arrives, so
    // that the loop need not look for it often; set before connecting.
    void setWaker(std::function<void()> waker) { _waker = std::move(waker); }
    // Whether poll() has work soon that nothing announces: while connecting or writing, and
    // whenever the connection is open without a waker.
    bool busy() const;
    // Runs the network work that is ready, without waiting; gives the number of handlers run.
    std::size_t poll();

    const std::vector<std::shared_ptr<Room>>& roomList() const { return _rooms; }
    std::shared_ptr<Room> getRoom(int id) const;
    int activeRoomId() const { return _activeRoomId; }
    int myUserId() const { return _myUserId; }
    const std::string& myUserName() const { return _myUserName; }

private:
    enum class State { Idle, Connecting, Verifying, Connected };

    void onSocketConnected(asio::ip::tcp::socket socket);
    void failConnection(const std::string& reason);
    void onMessage(const std::string& text);
    void onClosed(const std::string& reason);
    void onSystemMessage(const SystemMessage& message);
    // loggable is false for what must never reach the log (the login's password).
    void send(const std::string& text, bool loggable = true);
    void log(const std::string& line) const;

    asio::io_context _io;
    asio::ip::tcp::resolver _resolver;
    std::unique_ptr<asio::ip::tcp::socket> _pendingSocket;
    std::shared_ptr<FramedConnection> _connection;
    std::function<void()> _waker;
    std::unique_ptr<ReadinessWatch> _watch;
    std::shared_ptr<ConfigLoader> _configLoader;
    std::optional<ClientConfig> _config;
    State _state = State::Idle;
    std::uint64_t _attempt = 0;
    bool _debug = false;
    std::vector<std::shared_ptr<Room>> _rooms;
    int _activeRoomId = -1;
    int _myUserId = -1;
    std::string _myUserName;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::net::gameserver
