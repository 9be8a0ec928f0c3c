/*
 * Drives a game server session from the host loop: poll() runs the network handlers, and what they
 * learn goes out as events. The state moves from Idle through Connecting and Verifying to
 * Connected, and any failure or close returns it to Idle. Incoming text that starts with '<' is a
 * system message, and anything else is an extension response. Each connection attempt has a
 * number, and handlers from an older attempt do nothing.
 */
#include "platform/net/gameserver/GameServerClient.h"

#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/SystemMessage.h"

#include <iostream>

namespace platform::net::gameserver {

GameServerClient::GameServerClient(std::shared_ptr<ConfigLoader> configLoader)
    : _resolver(_io),
      _configLoader(std::move(configLoader)) {}

GameServerClient::~GameServerClient() {
    *_alive = false;
    ++_attempt;  // no notices from a client being destroyed
    _watch.reset();
    if (_connection) _connection->close("client destroyed");
}

// The outcome is reported as an event, either success or a failure with its reason. A missing
// loader fails at once.
void GameServerClient::loadConfig(const std::string& url, bool autoConnect) {
    auto fail = [this](const std::string& reason) {
        log("configuration not loaded: " + reason);
        auto event = std::make_shared<GameServerEvent>(GameServerEvent::CONFIG_LOAD_FAILURE);
        event->error = reason;
        dispatchEvent(event);
    };
    if (!_configLoader) {
        fail("no configuration loader");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _configLoader->load(
        url, [this, alive, autoConnect, fail](std::optional<std::string> document, const std::string& error) {
            // The callback holds a plain this, so it first asks the weak flag whether the client
            // still exists.
            if (alive.expired()) return;
            if (!document) {
                fail(error.empty() ? "no document" : error);
                return;
            }
            std::string parseError;
            auto config = ClientConfig::parse(*document, &parseError);
            if (!config) {
                fail(parseError);
                return;
            }
            // Stored before the success event, so that listeners can already read the new
            // configuration.
            _config = config;
            _debug = config->debug;
            dispatchEvent(std::make_shared<GameServerEvent>(GameServerEvent::CONFIG_LOAD_SUCCESS));
            // If a listener has already begun to connect, the state is no longer Idle and this
            // call is ignored.
            if (autoConnect) connect(config->ip, config->port);
        });
}

void GameServerClient::connect(const std::string& ip, std::uint16_t port) {
    if (_state != State::Idle) {
        log("connect ignored: already " + std::string(_state == State::Connected ? "connected" : "connecting"));
        return;
    }
    _state = State::Connecting;
    // Both handlers below compare their copy with _attempt. disconnect() and the destructor raise
    // it, so a lookup or connect that finishes late cannot change the state.
    const auto attempt = ++_attempt;
    _resolver.async_resolve(
        ip, std::to_string(port),
        [this, attempt](const asio::error_code& ec, asio::ip::tcp::resolver::results_type endpoints) {
            if (attempt != _attempt) return;
            if (ec) {
                failConnection("cannot resolve the server: " + ec.message());
                return;
            }
            // Kept in a member while connecting, so that disconnect() can destroy it and thereby
            // cancel the operation.
            _pendingSocket = std::make_unique<asio::ip::tcp::socket>(_io);
            asio::async_connect(*_pendingSocket, endpoints,
                                [this, attempt](const asio::error_code& ec, const asio::ip::tcp::endpoint&) {
                                    if (attempt != _attempt) return;
                                    if (ec) {
                                        _pendingSocket.reset();
                                        failConnection("cannot connect: " + ec.message());
                                        return;
                                    }
                                    auto socket = std::move(*_pendingSocket);
                                    _pendingSocket.reset();
                                    onSocketConnected(std::move(socket));
                                });
        });
}

// The connection gets the default limits, so no idle or half-sent timeout ends it. The TCP link
// alone is not reported as success: the version check goes out first, and the CONNECTION event
// waits for the server's answer.
void GameServerClient::onSocketConnected(asio::ip::tcp::socket socket) {
    _state = State::Verifying;
    _connection = std::make_shared<FramedConnection>(std::move(socket));
    const auto attempt = _attempt;
    _connection->start(
        [this, attempt](const std::string& text) {
            if (attempt == _attempt) onMessage(text);
        },
        [this, attempt](const std::string& reason) {
            if (attempt == _attempt) onClosed(reason);
        });
    // With a watch in place, busy() can report false on a quiet connection.
    if (_waker) _watch = std::make_unique<ReadinessWatch>(_connection->nativeHandle(), _waker);
    send(SystemMessage::make("verChk", 0, "<ver v='" + std::to_string(API_VERSION) + "' />"));
}

// The state is Idle before the event goes out, so a listener may call connect() again straight
// away.
void GameServerClient::failConnection(const std::string& reason) {
    log("connection failed: " + reason);
    _state = State::Idle;
    auto event = std::make_shared<GameServerEvent>(GameServerEvent::CONNECTION);
    event->success = false;
    event->error = reason;
    dispatchEvent(event);
}

// Runs as the connection's close handler, whichever side ended it. A close before the version
// check succeeded counts as a failed connect and gives CONNECTION with success false; after it,
// CONNECTION_LOST is sent.
void GameServerClient::onClosed(const std::string& reason) {
    _watch.reset();
    // Dropped before any event, so a listener that reconnects does not meet the old connection.
    _connection.reset();
    const bool wasConnected = _state == State::Connected;
    _state = State::Idle;
    _activeRoomId = -1;
    if (!wasConnected) {
        failConnection(reason);
        return;
    }
    log("connection lost: " + reason);
    auto event = std::make_shared<GameServerEvent>(GameServerEvent::CONNECTION_LOST);
    event->error = reason;
    dispatchEvent(event);
}

void GameServerClient::disconnect() {
    if (_state == State::Idle) return;
    if (_connection) {
        // The close handler runs inside this call and onClosed() does the reporting, so nothing
        // more is needed here.
        _connection->close("disconnected by the client");
        return;
    }
    // No connection exists yet to report the end. The pending handlers are made stale first, then
    // the failure is reported from here.
    ++_attempt;
    _resolver.cancel();
    _pendingSocket.reset();
    failConnection("disconnected by the client");
}

void GameServerClient::login(const std::string& zone, const std::string& name, const std::string& password) {
    if (_state != State::Connected) {
        log("login ignored: not connected");
        return;
    }
    if (_debug) log("login to zone " + zone + " as " + name);
    const std::string inner = "<login z='" + SystemMessage::attribute(zone) + "'><nick>" + SystemMessage::cdata(name) +
                              "</nick><pword>" + SystemMessage::cdata(password) + "</pword></login>";
    // Marked as not loggable because the text holds the password; the debug line above names only
    // zone and user.
    send(SystemMessage::make("login", 0, inner), false);
}

// The room id is -1 as long as no room has been joined.
void GameServerClient::getRoomList() {
    send(SystemMessage::make("getRmList", _activeRoomId));
}

// Without a room id the message goes to the active room.
void GameServerClient::sendXtMessage(const std::string& extension, const std::string& command,
                                     const platform::Value& params, std::optional<int> roomId) {
    send(ExtensionMessage::request(extension, command, roomId.value_or(_activeRoomId), params));
}

void GameServerClient::send(const std::string& text, bool loggable) {
    if (!_connection || !_connection->isOpen()) {
        log("not sent, no connection");
        return;
    }
    if (_debug && loggable) log("out: " + text);
    _connection->send(text);
}

std::size_t GameServerClient::poll() {
    // The context stops when it runs out of work, and a stopped one runs no handlers until it is
    // restarted.
    if (_io.stopped()) _io.restart();
    const std::size_t ran = _io.poll();
    if (_watch) _watch->rearm();
    return ran;
}

// Tells whether poll() must keep being called. Connecting and verifying need it, as does a
// connection without a watch; with one, only unfinished writes do.
bool GameServerClient::busy() const {
    if (_state == State::Idle) return false;
    if (_state != State::Connected || !_watch) return true;
    return _connection && _connection->writing();
}

std::shared_ptr<Room> GameServerClient::getRoom(int id) const {
    for (const auto& room : _rooms) {
        if (room->id() == id) return room;
    }
    return nullptr;
}

void GameServerClient::onMessage(const std::string& text) {
    if (_debug) log("in: " + text);
    std::string error;
    if (text.front() == '<') {
        auto message = SystemMessage::parse(text, &error);
        if (!message) {
            // close() leads to onClosed(), which resets _connection, so nothing may use it
            // afterwards.
            _connection->close("malformed system message: " + error);
            return;
        }
        onSystemMessage(*message);
        return;
    }
    auto data = ExtensionMessage::parseResponse(text, &error);
    if (!data) {
        _connection->close("malformed extension message: " + error);
        return;
    }
    // A well-formed extension response that arrives before the version check is done is dropped
    // without an event.
    if (_state != State::Connected) return;
    auto event = std::make_shared<GameServerEvent>(GameServerEvent::EXTENSION_RESPONSE);
    event->data = *data;
    dispatchEvent(event);
}

void GameServerClient::onSystemMessage(const SystemMessage& message) {
    const auto& action = message.action();
    const auto body = message.body();
    // Until the version is accepted only apiOK and apiKO count; other actions are ignored.
    if (_state == State::Verifying) {
        if (action == "apiOK") {
            _state = State::Connected;
            auto event = std::make_shared<GameServerEvent>(GameServerEvent::CONNECTION);
            event->success = true;
            dispatchEvent(event);
        } else if (action == "apiKO") {
            // The close handler turns this into a CONNECTION event with success false.
            _connection->close("server refused the client version");
        }
        return;
    }
    if (_state != State::Connected) return;
    if (action == "logOK" || action == "logKO") {
        auto event = std::make_shared<GameServerEvent>(GameServerEvent::LOGIN);
        const auto node = body.child("login");
        event->success = action == "logOK";
        if (event->success) {
            _myUserName = node.attribute("n").as_string();
            // An answer without an id gives -1. A refused login leaves the stored name and id as
            // they were.
            _myUserId = node.attribute("id").as_int(-1);
            event->userName = _myUserName;
            event->userId = _myUserId;
        } else {
            event->error = node.attribute("e").as_string();
        }
        dispatchEvent(event);
        // A listener may have disconnected during the event, so the state is checked again before
        // the room list is requested.
        if (event->success && _state == State::Connected) getRoomList();
    } else if (action == "rmList") {
        // The list is rebuilt with new Room objects, so one kept from an earlier list no longer
        // receives user counts. Entries that Room::fromXml rejects are skipped.
        _rooms.clear();
        for (const auto& rm : body.child("rmList").children("rm")) {
            if (auto room = Room::fromXml(rm)) _rooms.push_back(std::make_shared<Room>(*room));
        }
        auto event = std::make_shared<GameServerEvent>(GameServerEvent::ROOM_LIST_UPDATE);
        event->rooms = _rooms;
        dispatchEvent(event);
    } else if (action == "roomAdd") {
        auto room = Room::fromXml(body.child("rm"));
        // A room whose id is already listed keeps its existing object, and no event is sent.
        if (!room || getRoom(room->id())) return;
        auto added = std::make_shared<Room>(*room);
        _rooms.push_back(added);
        auto event = std::make_shared<GameServerEvent>(GameServerEvent::ROOM_ADDED);
        event->room = added;
        dispatchEvent(event);
    } else if (action == "uCount") {
        // The room comes from the message header and the count from the body; an unknown room is
        // ignored.
        auto room = getRoom(message.roomId());
        if (!room) return;
        room->setUserCount(body.attribute("u").as_int());
        auto event = std::make_shared<GameServerEvent>(GameServerEvent::USER_COUNT_CHANGE);
        event->room = room;
        dispatchEvent(event);
    } else if (action == "joinOK") {
        auto room = getRoom(message.roomId());
        if (!room) return;
        // From here on this room is the default for sendXtMessage() and getRoomList(), until
        // another join or a close.
        _activeRoomId = room->id();
        auto event = std::make_shared<GameServerEvent>(GameServerEvent::JOIN_ROOM);
        event->room = room;
        dispatchEvent(event);
    }
}

void GameServerClient::log(const std::string& line) const {
    std::clog << "[GameServerClient] " << line << '\n';
}

}  // namespace platform::net::gameserver
