#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bingo/core/services/BingoService.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace core {
class SmartFoxConnector;
}

namespace bingo {

class BingoPlayer;

// Watches the game-server link while an online player is in a room: traffic silent for longer
// than the screen allows closes the link, so that the ordinary loss handling runs. A loss is
// answered with up to two reconnect requests, 2 s after it, then with the connection-lost popup;
// when the popup's own reconnect fails too, the popup offers a reload instead. Only a reconnect
// that gets back into the zone (its room list arrives) re-arms the retries: a connection whose
// login is then refused counts as a failed try.
class SFSConnectionMonitor : public BingoService {
public:
    static constexpr double MONITOR_INTERVAL = 4000;
    static constexpr int MIN = 60;
    static constexpr int MIN_THREE = 180;
    static constexpr int SEC_15 = 15;
    static constexpr int MAX_RETRY = 2;
    static constexpr int WATCHED_LEVEL = 5;
    static constexpr double RECONNECT_DELAY_SECONDS = 2;

    enum class Status { Connected, Reconnecting };

    ~SFSConnectionMonitor() override { cancelPendingReconnect(); }

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void timerListener(core::GameEvent& event) override;
    void cleanUp() override;

    Status status() const { return _status; }
    int retryCount() const { return _retryCount; }

private:
    void check(double clientTime);
    void forceDisconnect(const std::string& reason);
    void connectionLost(const platform::Value& payload);
    void reconnecting();
    void connected();
    void roomListReceived();
    void cancelPendingReconnect();

    Status _status = Status::Connected;
    int _retryCount = 0;
    bool _lossReported = false;
    double _lastCheck = 0;
    std::shared_ptr<core::SmartFoxConnector> _connector;
    std::shared_ptr<BingoPlayer> _player;
    platform::tween::TweenPtr _pendingReconnect;
    platform::events::ListenerId _lostListener = 0;
    platform::events::ListenerId _reconnectListener = 0;
    platform::events::ListenerId _connectedListener = 0;
    platform::events::ListenerId _roomListListener = 0;
};

}  // namespace bingo
