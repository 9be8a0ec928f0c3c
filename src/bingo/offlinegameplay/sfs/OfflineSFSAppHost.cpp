/*
 * Connects the local game server to the app's services. Messages, the end of the round and
 * tutorial steps go out through the bus, while time, delayed calls, room data and the offline flag
 * are read from the running app. Where the timer, host loop, room or environment is absent, the
 * methods fall back to a default or do nothing.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSAppHost.h"

#include "bingo/offlinegameplay/sfs/OfflineSFSBusBinding.h"
#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSGameRoom.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/Log.h"
#include "platform/host/Host.h"

namespace bingo {

// The timer and connector may be null, as the methods check for them, but the bus is dereferenced
// directly and must exist.
OfflineSFSAppHost::OfflineSFSAppHost(std::shared_ptr<platform::events::EventDispatcher> bus,
                                     std::shared_ptr<core::GameTimer> timer,
                                     std::shared_ptr<core::LocalSavedData> appStore,
                                     std::shared_ptr<core::SmartFoxConnector> connector, OfflineSFSRandom random)
    : _bus(std::move(bus)),
      _timer(std::move(timer)),
      _appStore(std::move(appStore)),
      _connector(std::move(connector)),
      _random(random) {}

double OfflineSFSAppHost::clientTime() const {
    // Without a timer the time is -1, which callers must not take for a real clock value.
    return _timer ? _timer->clientTime() : -1;
}

void OfflineSFSAppHost::callLater(double ms, std::function<void()> fn) {
    // Without a current host the function is dropped and never runs. Fractions of a millisecond
    // are cut off: 16.7 becomes 16.
    if (auto* host = platform::host::Host::current()) {
        host->setTimeout(static_cast<std::int64_t>(ms), std::move(fn));
    }
}

void OfflineSFSAppHost::sendToClient(const platform::Value& envelope) {
    OfflineSFSBusBinding::sendToClient(*_bus, envelope);
}

void OfflineSFSAppHost::sendToServer(const std::string& code, const platform::Value& params) {
    OfflineSFSBusBinding::sendToServer(*_bus, code, params);
}

void OfflineSFSAppHost::raiseEndGame() {
    OfflineSFSBusBinding::raiseEndGame(*_bus);
}

platform::Value OfflineSFSAppHost::currentRoomData() const {
    const auto room = _connector ? _connector->currentRoom() : nullptr;
    if (!room) {
        return {};
    }
    platform::Value data = platform::Value::object();
    // The delay is passed on in the room's own unit, without the division by 1000 that
    // PowerupMeterModel applies.
    data.set("bst_cldn_dly", room->getGameDynamicDataInt("bst_cldn_dly"));
    data.set("chips", room->cost());
    return data;
}

bool OfflineSFSAppHost::offlineMode() const {
    const auto environment = core::GameEnvironment::current();
    // With no environment the app counts as not offline.
    return environment && environment->getBool(core::BingoSFSProConnector::KEY_OFFLINE_MODE);
}

std::shared_ptr<OfflineSFSStore> OfflineSFSAppHost::openStore(const std::string& name) {
    // Each call makes a new store object, even for a name opened before; the returned wrapper
    // takes over this pointer to it.
    auto store = std::make_shared<core::LocalSavedData>();
    store->initialize(name);
    return std::make_shared<OfflineSFSLocalStore>(std::move(store));
}

void OfflineSFSAppHost::logTutorialStep(const std::string& step) {
    OfflineSFSBusBinding::logTutorialStep(*_bus, step);
}

void OfflineSFSAppHost::log(const std::string& line) {
    core::Log::log(line);
}

}  // namespace bingo
