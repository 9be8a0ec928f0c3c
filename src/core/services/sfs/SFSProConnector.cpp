/*
 * Drives a game-server client from configuration to login, room list and room join, and passes
 * extension messages both ways. init() creates the client, has the host poll it and registers the
 * listeners; connect() then loads the configuration, and the rest follows from the client's
 * events. An incoming message goes through onExtensionResponse() to route(), which unwraps and
 * decodes it and runs the handler stored under its action code. Outgoing messages carry the
 * current extension, which is the zone's for a join and is replaced by the one named in the join
 * reply.
 */
#include "core/services/sfs/SFSProConnector.h"

#include "core/GameEnvironment.h"
#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/SFSProGameRoom.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/JsonHelpers.h"
#include "platform/host/Host.h"
#include "platform/net/gameserver/HttpConfigLoader.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/services/sfs/ZoneLoginPassword.h"

#include <set>

namespace core {

using platform::net::gameserver::GameServerEvent;

namespace {

// Limits the recursion, so a deeply nested message cannot exhaust the stack. The payload itself is
// depth 0, and containers below depth 64 stay undecoded.
constexpr int MAX_DECODE_DEPTH = 64;

// Fields that carry what other players typed or chose: never read as JSON.
const std::set<std::string, std::less<>> FREE_TEXT_KEYS{"message",  "msg",     "fname",      "lname",
                                                        "usr_name", "usr_pic", "net_usr_id", "room_name"};

// Only the first character counts: "[1,2]" qualifies, while "5" and text with a leading space stay
// strings.
bool looksLikeJson(const platform::Value& value) {
    if (!value.isString() || value.stringValue().empty()) return false;
    const char first = value.stringValue().front();
    return first == '{' || first == '[';
}

// Each member is visited once: an array's dense part by index, then only its named entries (keys()
// of an array lists the indices first), so the work grows with the payload's size, not with 2^depth.
void decodeAt(const platform::Value& container, int depth) {
    if (!container.isContainer() || depth > MAX_DECODE_DEPTH) return;
    const std::size_t dense = container.length();
    for (std::size_t i = 0; i < dense; ++i) {
        auto value = container.at(i);
        if (looksLikeJson(value)) {
            value = JsonHelpers::jsonObject(value.stringValue());
            // The decoded value is written back into the container, so the payload the caller
            // holds changes in place.
            container.setAt(i, value);
        }
        // Decoded values are walked as well, so JSON text inside JSON text is opened too: a string
        // holding {"b":"[1]"} becomes an object whose b is an array.
        decodeAt(value, depth + 1);
    }
    const auto keys = container.keys();
    // For an array with three dense entries and a named one, the keys are 0, 1, 2 and the name,
    // and the loop starts at index 3.
    for (std::size_t k = container.isArray() ? dense : 0; k < keys.size(); ++k) {
        const auto& key = keys[k];
        // The skip also leaves out whatever is nested under such a key.
        if (FREE_TEXT_KEYS.count(key)) continue;
        auto value = container.get(key);
        if (looksLikeJson(value)) {
            value = JsonHelpers::jsonObject(value.stringValue());
            container.set(key, value);
        }
        decodeAt(value, depth + 1);
    }
}

}  // namespace

platform::Value SFSProConnector::payloadOf(const platform::Value& data) {
    // A message with a usable "data" member has its payload there; otherwise the message itself is
    // the payload.
    const auto inner = data.get("data");
    return inner.toBool() ? inner : data;
}

void SFSProConnector::decodePayload(const platform::Value& payload) {
    decodeAt(payload, 0);
}

void SFSProConnector::init() {
    _lobbies.clear();
    _rooms.clear();
    _extensionResponseHanderlsMap.clear();
    _client = std::make_shared<platform::net::gameserver::GameServerClient>(
        std::make_shared<platform::net::gameserver::HttpConfigLoader>(HttpLoads::httpClient()));
    _client->setDebug(true);
    if (auto* host = platform::host::Host::current()) {
        _client->setWaker(host->waker());
        // The poller holds the client weakly, so the host does not keep it alive once cleanUp()
        // has released it.
        std::weak_ptr<platform::net::gameserver::GameServerClient> client = _client;
        _poller = host->addPoller(
            [client] {
                if (auto live = client.lock()) live->poll();
            },
            [client] {
                auto live = client.lock();
                return live && live->busy();
            });
    }
    // Must come after the client exists, because the listeners are added to it.
    addRemoveSFSListeners(true);
}

void SFSProConnector::setHandler(const std::string& code, Handler handler, bool add) {
    if (add)
        _extensionResponseHanderlsMap[code] = std::move(handler);
    else
        _extensionResponseHanderlsMap.erase(code);
}

void SFSProConnector::addRemoveSFSListeners(bool add) {
    // Removal needs the client as well, so it has to happen before _client is reset.
    if (!add) {
        for (auto id : _clientListeners)
            _client->removeEventListener(id);
        for (auto id : _busListeners)
            removeEventListener(id);
        _clientListeners.clear();
        _busListeners.clear();
    } else {
        auto onClient = [this](const std::string& type, std::function<void(GameServerEvent&)> fn) {
            _clientListeners.push_back(_client->addEventListener(
                type, [fn = std::move(fn)](platform::events::Event& e) { fn(static_cast<GameServerEvent&>(e)); }));
        };
        onClient(GameServerEvent::CONNECTION, [this](GameServerEvent& notice) { onConnection(notice); });
        // A configuration that cannot be had is a connection that failed.
        onClient(GameServerEvent::CONFIG_LOAD_FAILURE,
                 [this](GameServerEvent&) { connectionLost(_lastIncomingTime, _lastOutgoingTime); });
        onClient(GameServerEvent::LOGIN, [this](GameServerEvent& notice) {
            setIncomingTime();
            if (notice.success) {
                loginSuccess();
                return;
            }
            // A refused login ends the connection, whose loss notice takes the reconnect path.
            log("Zone login refused", notice.error);
            _client->disconnect();
        });
        onClient(GameServerEvent::ROOM_LIST_UPDATE, [this](GameServerEvent& notice) { onRoomListUpdate(notice); });
        onClient(GameServerEvent::ROOM_ADDED, [this](GameServerEvent& notice) {
            sortRoom(notice.room);
            setIncomingTime();
        });
        onClient(GameServerEvent::JOIN_ROOM, [this](GameServerEvent& notice) {
            // A notice without a room leaves the id empty, which stands for "none".
            _currentRoomId = notice.room ? notice.room->name() : std::string();
            setIncomingTime();
            log("Joined new room", _currentRoomId);
        });
        onClient(GameServerEvent::USER_COUNT_CHANGE, [this](GameServerEvent&) { setIncomingTime(); });
        onClient(GameServerEvent::CONNECTION_LOST,
                 [this](GameServerEvent&) { connectionLost(_lastIncomingTime, _lastOutgoingTime); });
        onClient(GameServerEvent::EXTENSION_RESPONSE,
                 [this](GameServerEvent& notice) { onExtensionResponse(notice.data); });

        _busListeners.push_back(addEventListener(SmartFoxConnectorEvent::BUY_CARD, [this](platform::events::Event& e) {
            sendExtMsg(SFSProConstants::AEVT_BUY_CARDS, static_cast<GameEvent&>(e).eventData()->data());
        }));
        _busListeners.push_back(
            addEventListener(SmartFoxConnectorEvent::ENTER_ROOM, [this](platform::events::Event& e) {
                const auto& data = static_cast<GameEvent&>(e).eventData()->data();
                // The join request goes to the zone's extension, and sendExtMsg() reads this
                // field, so it is set before joinRoom().
                _currentExtension = _zoneExtension;
                // An id that is not a number is sent as -1.
                joinRoom(data.get("room_type").toString(),
                         data.get("room_id").isNumber() ? data.get("room_id").toInt() : -1);
            }));
    }
    setHandler(
        SFSProConstants::AENT_ROOM_DATA,
        [this](const platform::Value& payload) {
            // The room is updated before the success event, so listeners already find its new
            // data.
            if (auto room = currentRoom()) room->updateRoomData(payload);
            roomJoinSuccess();
        },
        add);
    for (const char* code :
         {SFSProConstants::AEVT_GM_STIDLE, SFSProConstants::AEVT_GM_WAUSER, SFSProConstants::AEVT_GM_SCOUNT})
        setHandler(
            code, [this](const platform::Value& payload) { updateRoomInfo(payload); }, add);
    setHandler(
        SFSProConstants::AEVT_ROOM_JOIN, [this](const platform::Value& payload) { onJoinReply(payload); }, add);
}

void SFSProConnector::onConnection(GameServerEvent& notice) {
    if (!notice.success) {
        // A failed attempt is reported with the same event as a lost connection, so listeners
        // handle both in one place.
        connectionLost(_lastIncomingTime, _lastOutgoingTime);
        return;
    }
    connectionSuccess();
    std::string userId;
    std::string password;
    if (auto environment = GameEnvironment::current()) {
        // Missing parameters become empty text instead of the printed form of a null value.
        const auto text = [](const platform::Value& v) { return v.isNullish() ? std::string() : v.toString(); };
        const auto params = environment->getObject(GameEnvironment::KEY_ROOT_PARAMS);
        userId = text(params.get("user_id"));
        // The session signature proves the user id; the zone's own password goes in front of it.
        password =
            ZoneLoginPassword::compose(text(environment->getString(KEY_ZONE_PASSWORD)), text(params.get("user_sig")));
    }
    _client->login(ZONE, userId, password);
    setIncomingTime();
    setOutGoingTime();
}

void SFSProConnector::onRoomListUpdate(GameServerEvent& notice) {
    setIncomingTime();
    // A reconnect's list replaces the earlier one, so each room is listed once.
    _rooms.clear();
    _lobbies.clear();
    for (const auto& room : notice.rooms)
        sortRoom(room);
    // Sent after sorting, so listeners find both lists filled.
    dispatch(std::make_shared<SmartFoxConnectorEvent>(SmartFoxConnectorEvent::ROOM_LIST_UPDATE));
}

void SFSProConnector::sortRoom(const std::shared_ptr<platform::net::gameserver::Room>& room) {
    auto injector = this->injector();
    if (!room || !injector) return;
    const std::string prefix = SFSProGameRoom::typeOf(room->name());
    // A room counts as a game room only if the server marks it as a game and the settings know its
    // type. The others, including games unknown to the settings, go to the lobby list.
    bool isGameRoom = false;
    if (room->isGame()) {
        if (auto settings = getInjectedInstance<GameSettingsXMLBase>())
            isGameRoom = !settings->getRoomBySFSId(prefix).isNullish();
    }
    if (isGameRoom) {
        // The class comes from the virtual gameRoomClass(), so a subclass chooses the room type.
        // An instance of an unrelated class fails the cast and is not listed.
        if (auto made = std::dynamic_pointer_cast<SFSGameRoom>(injector->instantiate(gameRoomClass()))) {
            made->init(room);
            _rooms.push_back(made);
        }
    } else if (auto made = std::dynamic_pointer_cast<SFSLobby>(injector->instantiate(lobbyRoomClass()))) {
        made->init(room);
        _lobbies.push_back(made);
    }
}

void SFSProConnector::onJoinReply(const platform::Value& payload) {
    const auto extension = payload.get(SFSProConstants::EXT_NAME);
    // An empty or missing name keeps the extension in use, since later messages need one to be
    // addressed to.
    if (!extension.isNullish() && !extension.toString().empty()) _currentExtension = extension.toString();
    // Without an id in the reply the previous one stays and is mapped again below.
    if (payload.has(SFSProConstants::ROOM_ID)) _dynamicSFSRoomId = payload.get(SFSProConstants::ROOM_ID).toInt();
    if (auto injector = this->injector()) {
        // Unmapping first lets the new id replace the one from an earlier join.
        if (injector->hasMapping<int>(KEY_DYNAMIC_SFS_ROOM_ID)) injector->unmap<int>(KEY_DYNAMIC_SFS_ROOM_ID);
        injector->mapValue<int>(std::make_shared<int>(_dynamicSFSRoomId), KEY_DYNAMIC_SFS_ROOM_ID);
    }
}

void SFSProConnector::updateRoomInfo(const platform::Value& payload) {
    auto room = currentRoom();
    if (!room) return;
    // The data is stored before the event goes out, because the event carries the room itself and
    // listeners read the figures from it.
    room->setGameDynamicData(payload);
    dispatch(std::make_shared<SmartFoxConnectorEvent>(
        SmartFoxConnectorEvent::ROOM_INFO_UPDATE,
        platform::Value::native(std::static_pointer_cast<platform::NativeObject>(room))));
}

void SFSProConnector::connect(const std::string& url) {
    // This starts only the configuration load; success or failure arrives later as a client event.
    if (_client) _client->loadConfig(url);
}

void SFSProConnector::disconnect() {
    if (_client) _client->disconnect();
}

void SFSProConnector::enterLobby() {
    _currentExtension = _zoneExtension;
    // The first lobby in the server's order is used. With an empty list no request is sent, though
    // the extension has already been switched back.
    if (!_lobbies.empty()) joinRoom(_lobbies.front()->sfsRoomId(), -1);
}

void SFSProConnector::joinRoom(const std::string& roomType, int roomId) {
    // The server's arguments are named by position, so the order of the keys "0" to "3" is part of
    // the message format.
    auto params = platform::Value::object();
    params.set("0", platform::Value(roomType));
    params.set("1", platform::Value("pc"));
    params.set("2", platform::Value(20));
    params.set("3", platform::Value(roomId));
    sendExtMsg(SFSProConstants::AEVT_ROOM_JOIN, params);
}

void SFSProConnector::sendExtMsg(const std::string& code, const platform::Value& params) {
    // The time is stamped even when there is no client to send through.
    setOutGoingTime();
    if (_client)
        _client->sendXtMessage(_currentExtension, code, params.isObject() ? params : platform::Value::object());
}

void SFSProConnector::onExtensionResponse(const platform::Value& data) {
    setIncomingTime();
    // As the offline game server logs what it sends, so the log tells one round from the other.
    log("Received From Server - " + platform::Json::stringify(data));
    route(data, true, acceptsServerRoundIds());
}

void SFSProConnector::route(const platform::Value& data, bool decode, bool takeRoundId) {
    // A message whose action has no handler is dropped here, before the cost of decoding it.
    const auto handler = _extensionResponseHanderlsMap.find(data.get(SFSProConstants::ACTION_EVENT).toString());
    if (handler == _extensionResponseHanderlsMap.end()) return;
    const auto payload = payloadOf(data);
    if (decode) decodePayload(payload);
    // The round id is taken before the handler runs, so a handler that asks isUserPlayingGame()
    // judges by the round this message belongs to.
    if (takeRoundId && payload.has("st_game_id")) _currentGameId = payload.get("st_game_id").toInt();
    // The handler may replace the map's entry; keep it alive while it runs.
    const Handler run = handler->second;
    run(payload);
}

void SFSProConnector::cleanUp() {
    if (_client) {
        // The listeners go before the disconnect, so a loss notice it causes is not passed on as a
        // lost connection. The call is virtual and so removes a subclass's handlers too.
        addRemoveSFSListeners(false);
        if (auto* host = platform::host::Host::current(); host && _poller) host->removePoller(_poller);
        _client->disconnect();
        // With the client gone, a second cleanUp() skips this block, and connect(), disconnect()
        // and sendExtMsg() reach no client.
        _client.reset();
    }
    SFSConnectorBase::cleanUp();
}

}  // namespace core
