/*
 * Sits between the app's event bus and one injected connector, passing calls and send events on to
 * it. initService has to run first, since it fetches the connector and stores the address that
 * connect later uses. Without a connector, before initService or after cleanUp, the forwarding
 * methods do nothing and the getters here give null or an empty list.
 */
#include "core/services/sfs/SmartFoxConnector.h"

#include "core/events/sfs/SFSConnectorBaseEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"

namespace core {

void SmartFoxConnector::initService(const platform::Value& params) {
    _connector = getInjectedInstance<BingoSFSProConnector>();
    // Returning here registers no listeners either, so send events are not picked up by this
    // service.
    if (!_connector) {
        log("No game-server connector mapped");
        return;
    }
    _connector->init();
    _configUrl = params.isNullish() ? std::string() : params.toString();
    auto logOn = [this](const char* type, const char* line) {
        // The handler outlives this call and keeps only the pointer, so line must be text that
        // lives as long, such as the literals below.
        _listeners.push_back(addEventListener(type, [this, line](platform::events::Event&) { log(line); }));
    };
    logOn(SFSConnectorBaseEvent::CONNECTION_SUCCESS, "Connected to SFS!!");
    logOn(SFSConnectorBaseEvent::CONNECTION_LOST, "SFS Connection Lost!!");
    logOn(SFSConnectorBaseEvent::LOGIN_SUCCESS, "Login Success!!");
    logOn(SFSConnectorBaseEvent::ROOM_JOIN_SUCCESS, "Room Join Success!!");
    logOn(SmartFoxConnectorEvent::ROOM_LIST_UPDATE, "Room List Update!!");
    _listeners.push_back(addEventListener(SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
        // The cast is unchecked: whatever is dispatched under SEND must be an SFSSendCommandEvent.
        auto& request = static_cast<SFSSendCommandEvent&>(e);
        sendExtMsg(request.command(), request.params());
    }));
}

void SmartFoxConnector::connect() {
    if (_connector) _connector->connect(_configUrl);
}

void SmartFoxConnector::disconnect() {
    if (_connector) _connector->disconnect();
}

void SmartFoxConnector::enterLobby() {
    if (_connector) _connector->enterLobby();
}

void SmartFoxConnector::sendExtMsg(const std::string& code, const platform::Value& params) {
    if (_connector) _connector->sendExtMsg(code, params);
}

void SmartFoxConnector::cleanCurrentGameData() {
    if (_connector) _connector->cleanCurrentGameData();
}

std::shared_ptr<SFSGameRoom> SmartFoxConnector::currentRoom() const {
    return _connector ? _connector->currentRoom() : nullptr;
}

std::vector<std::shared_ptr<SFSGameRoom>> SmartFoxConnector::getAllRooms() const {
    return _connector ? _connector->getAllRooms() : std::vector<std::shared_ptr<SFSGameRoom>>{};
}

void SmartFoxConnector::cleanUp() {
    // Listeners go first, so that no send event reaches the connector while it is being torn down.
    for (auto id : _listeners)
        removeEventListener(id);
    _listeners.clear();
    if (_connector) {
        _connector->cleanUp();
        _connector.reset();
    }
    BaseService::cleanUp();
}

}  // namespace core
