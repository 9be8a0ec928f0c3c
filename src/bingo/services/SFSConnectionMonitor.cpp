/*
 * Reacts to the connector's events and to the game timer to keep the server link alive. Timer
 * ticks lead to a silence check that may close the link, and a reported loss leads to a delayed
 * reconnect request or, once the retries are spent, to an error event. The status gates the
 * silence check, and the retry count decides between reconnect and error. A new connection
 * restores the status, but only a received room list restores the retries.
 */
#include "bingo/services/SFSConnectionMonitor.h"

#include <algorithm>
#include <cmath>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/room/RoomView.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/sfs/SFSConnectorBaseEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SFSConnectionMonitor, bingo::StartupClassNames::SFSConnectionMonitor)

namespace bingo {

using platform::Value;

namespace {

// A view that was never created counts as not shown.
bool shown(const std::shared_ptr<BingoView>& view) {
    return view && view->visible();
}

}  // namespace

void SFSConnectionMonitor::initService(const Value&) {
    log("InitService");
    _status = Status::Connected;
    _connector = getInjectedInstance<core::SmartFoxConnector>();
    _player = getInjectedInstance<BingoPlayer>();
    // Removes listeners of an earlier init, so that one loss is not counted as two retries.
    for (auto* id : {&_lostListener, &_reconnectListener, &_connectedListener, &_roomListListener}) {
        if (*id) removeEventListener(*id);
    }
    _lostListener = addEventListener(core::SFSConnectorBaseEvent::CONNECTION_LOST, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        // An event without data is passed on as an empty object, so the loss is still handled.
        connectionLost(event && event->eventData() ? event->eventData()->data() : Value::object());
    });
    _reconnectListener =
        addEventListener(core::SmartFoxConnectorEvent::RECONNECT, [this](platform::events::Event&) { reconnecting(); });
    // Without these two the watchdog would never check, and would stay off after the first
    // reconnect request with its retries spent for the rest of the session.
    _connectedListener = addEventListener(core::SFSConnectorBaseEvent::CONNECTION_SUCCESS,
                                          [this](platform::events::Event&) { connected(); });
    _roomListListener = addEventListener(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE,
                                         [this](platform::events::Event&) { roomListReceived(); });
    registerToTimer();
}

void SFSConnectionMonitor::timerListener(core::GameEvent& event) {
    auto* tick = dynamic_cast<core::GameTimerEvent*>(&event);
    if (tick && tick->vo()) check(tick->vo()->clientTime());
}

// Measures how long the link has been silent and closes it when the screen in front allows no
// more. Skipped below level 5 and while a reconnect is under way.
void SFSConnectionMonitor::check(double clientTime) {
    if (!_player || _player->level() < WATCHED_LEVEL || _status != Status::Connected) return;
    if (clientTime - _lastCheck < MONITOR_INTERVAL) return;
    // Stored before the room tests, so a tick in the lobby uses up the interval as well. After a
    // check at 10000, a tick at 13999 is skipped and one at 14000 runs.
    _lastCheck = clientTime;
    auto injector = this->injector();
    if (!injector || !_connector) return;

    auto* host = platform::host::Host::current();
    const std::int64_t now = host ? host->now() : 0;
    // Traffic in either direction counts, so the later of the two times starts the silence.
    const std::int64_t lastTraffic = std::max(_connector->lastIncomingTime(), _connector->lastOutgoingTime());
    // Milliseconds become whole seconds, rounded down. As the limits are compared with a strict
    // "greater than", 60999 ms gives 60 and passes the one-minute limit, while 61000 ms gives 61
    // and exceeds it.
    const auto silentSeconds = static_cast<std::int64_t>(std::floor(static_cast<double>(now - lastTraffic) / 1000));
    const bool lobbyShown = injector->hasMapping<LobbyView>();
    auto room = injector->hasMapping<RoomView>() ? injector->getInstance<RoomView>() : nullptr;
    // Only a room is watched; while the lobby is mapped the link is left alone, even if a room is
    // mapped too.
    if (lobbyShown || !room) return;

    // The buy-card screen is tested before the game screen, so when both are visible its longer
    // limits apply: one minute with cards bought, three without.
    if (shown(room->buyCardView())) {
        if (_connector->isUserPlayingGame() || _connector->isUserWaitingForNextGame()) {
            if (silentSeconds > MIN)
                forceDisconnect(
                    "User has bought cards, either for current game or next. But didn't get sfs msg for past min.");
        } else if (silentSeconds > MIN_THREE) {
            forceDisconnect("In buy card screen. User hasn't bought cards. But didn't get sfs msg for past 3 min");
        }
    } else if (shown(room->gameScreenView()) && silentSeconds > SEC_15) {
        forceDisconnect("No sfs msg on the game screen for past 15 sec");
    }
}

void SFSConnectionMonitor::forceDisconnect(const std::string& reason) {
    log("FORCING Disconnection for the reason [" + reason + "]...");
    _connector->disconnect();
}

// Without a room list in between, losses go like this: the first and second raise the count to 1
// and 2 and each schedule a reconnect, the third sends the error event, and the fourth sends it
// again with "reload" set.
void SFSConnectionMonitor::connectionLost(const Value& payload) {
    if (_retryCount < MAX_RETRY) {
        ++_retryCount;
        log("SFS reconnecting, retryCount - " + std::to_string(_retryCount));
        // A second loss within the delay restarts the wait instead of leaving two requests
        // scheduled.
        cancelPendingReconnect();
        _pendingReconnect = platform::tween::TweenEngine::shared().delayedCall(RECONNECT_DELAY_SECONDS, [this] {
            // Cleared before the dispatch, so that a handler of the event which cancels the
            // pending reconnect does not touch the call that is now running.
            _pendingReconnect = nullptr;
            dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
        });
        return;
    }
    Value data = Value::object();
    data.set("lastIn", payload.get("lastIn"));
    data.set("lastOut", payload.get("lastOut"));
    if (_lossReported) data.set("reload", true);
    _lossReported = true;
    dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_SFS_CONNECTION_LOST, data));
}

// Also switches the silence check off, since the old traffic times would otherwise close the link
// again during the reconnect.
void SFSConnectionMonitor::reconnecting() {
    _status = Status::Reconnecting;
    log("STATUS - Reconnecting...");
}

void SFSConnectionMonitor::connected() {
    // The link is back: a reconnect still waiting would only tear it down again.
    cancelPendingReconnect();
    _status = Status::Connected;
    log("STATUS - Connected...");
}

// Getting the room list proves that the login went through, so the next loss starts with both
// retries and a popup without the reload.
void SFSConnectionMonitor::roomListReceived() {
    _retryCount = 0;
    _lossReported = false;
}

void SFSConnectionMonitor::cancelPendingReconnect() {
    if (_pendingReconnect) _pendingReconnect->kill();
    _pendingReconnect = nullptr;
}

// The delayed call captures this object without a lifetime token, so it has to be killed here and
// in the destructor.
void SFSConnectionMonitor::cleanUp() {
    cancelPendingReconnect();
    _connector.reset();
    _player.reset();
    BingoService::cleanUp();
}

}  // namespace bingo
