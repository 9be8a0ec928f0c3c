#pragma once

#include <memory>

#include "bingo/offlinegameplay/sfs/OfflineSFSLocalStore.h"
#include "platform/events/EventDispatcher.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace core {
class GameTimer;
class LocalSavedData;
class SmartFoxConnector;
}  // namespace core

namespace bingo {

// The local game server's place in the app: the context bus for the client link, the real game
// server and the round's end; the game timer's clock and the host loop's delayed calls; the app's
// store and stores of its own; the connector's current room; the environment's offline flag and
// the log. The game layer adds what the server needs of the room being played, the player and
// the tutorial.
class OfflineSFSAppHost : public OfflineSFSHost {
public:
    OfflineSFSAppHost(std::shared_ptr<platform::events::EventDispatcher> bus, std::shared_ptr<core::GameTimer> timer,
                      std::shared_ptr<core::LocalSavedData> appStore,
                      std::shared_ptr<core::SmartFoxConnector> connector,
                      OfflineSFSRandom random = OfflineSFSRandom::fromSystem());

    double clientTime() const override;
    void callLater(double ms, std::function<void()> fn) override;
    OfflineSFSRandom& random() override { return _random; }
    void sendToClient(const platform::Value& envelope) override;
    void sendToServer(const std::string& code, const platform::Value& params) override;
    void raiseEndGame() override;
    // {"bst_cldn_dly", "chips"} of the connector's current game room; undefined without one.
    platform::Value currentRoomData() const override;
    bool offlineMode() const override;
    OfflineSFSStore& appStore() override { return _appStore; }
    std::shared_ptr<OfflineSFSStore> openStore(const std::string& name) override;
    void logTutorialStep(const std::string& step) override;
    void log(const std::string& line) override;

    const std::shared_ptr<platform::events::EventDispatcher>& bus() const { return _bus; }

private:
    std::shared_ptr<platform::events::EventDispatcher> _bus;
    std::shared_ptr<core::GameTimer> _timer;
    OfflineSFSLocalStore _appStore;
    std::shared_ptr<core::SmartFoxConnector> _connector;
    OfflineSFSRandom _random;
};

}  // namespace bingo
