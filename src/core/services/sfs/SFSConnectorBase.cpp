/*
 * Holds the bookkeeping that a concrete connector calls into: it announces the connection stages
 * as events, stamps the message times and finds rooms by name. Both stamps come from the host's
 * clock, so they can be compared with each other.
 */
#include "core/services/sfs/SFSConnectorBase.h"

#include "core/events/sfs/SFSConnectorBaseEvent.h"
#include "platform/host/Host.h"

namespace core {

namespace {

std::int64_t elapsedTime() {
    // Without a host the stamp is 0, the same value the time fields start with.
    auto* host = platform::host::Host::current();
    return host ? host->now() : 0;
}

}  // namespace

void SFSConnectorBase::cleanCurrentGameData() {
    // Only the user's round id is dropped. At -1 the user counts neither as playing nor as
    // waiting, whatever the current round is.
    _userGameId = -1;
    if (auto room = currentRoom()) room->cleanCurrentGameData();
}

std::shared_ptr<SFSGameRoom> SFSConnectorBase::getRoom(const std::string& name) const {
    // The first room with that name wins; an unknown name gives null.
    for (const auto& room : _rooms) {
        if (room->sfsRoomId() == name) return room;
    }
    return nullptr;
}

void SFSConnectorBase::loginSuccess() {
    dispatch(std::make_shared<SFSConnectorBaseEvent>(SFSConnectorBaseEvent::LOGIN_SUCCESS));
}

void SFSConnectorBase::roomJoinSuccess() {
    dispatch(std::make_shared<SFSConnectorBaseEvent>(SFSConnectorBaseEvent::ROOM_JOIN_SUCCESS));
}

void SFSConnectorBase::connectionSuccess() {
    dispatch(std::make_shared<SFSConnectorBaseEvent>(SFSConnectorBaseEvent::CONNECTION_SUCCESS));
}

void SFSConnectorBase::connectionLost(std::int64_t lastIn, std::int64_t lastOut) {
    auto data = platform::Value::object();
    data.set("lastIn", platform::Value(static_cast<long long>(lastIn)));
    data.set("lastOut", platform::Value(static_cast<long long>(lastOut)));
    dispatch(std::make_shared<SFSConnectorBaseEvent>(SFSConnectorBaseEvent::CONNECTION_LOST,
                                                     std::make_shared<EventDataVO>(data)));
}

void SFSConnectorBase::setOutGoingTime() {
    _lastOutgoingTime = elapsedTime();
}

void SFSConnectorBase::setIncomingTime() {
    _lastIncomingTime = elapsedTime();
}

}  // namespace core
