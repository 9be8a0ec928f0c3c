#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/BusListeners.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace bingo {

class OfflineBingoSFSManager;

// Joins the local game server to the context bus. The connector's diverted requests and lobby
// moves, the round's end, the end of a room entry, the in-room lobby button, the tutorial's user
// actions and the game timer's tick reach the manager; what the server says goes out as the
// connector's local responses, as requests to the real game server and as the round's end.
class OfflineSFSBusBinding {
public:
    using Clock = std::function<double()>;

    // clientTime gives the game timer's client time at a tick.
    OfflineSFSBusBinding(std::shared_ptr<platform::events::EventDispatcher> bus, OfflineBingoSFSManager& manager,
                         Clock clientTime);

    // SFSOfflineEvent.RESPONSE with {aevt, data}.
    static void sendToClient(platform::events::EventDispatcher& bus, const platform::Value& envelope);
    // SFSSendCommandEvent: the facade sends it to the real game server.
    static void sendToServer(platform::events::EventDispatcher& bus, const std::string& code,
                             const platform::Value& params);
    static void raiseEndGame(platform::events::EventDispatcher& bus);
    // LoggerEvent of the tutorial kind with the step text.
    static void logTutorialStep(platform::events::EventDispatcher& bus, const std::string& step);

private:
    core::BusListeners _listeners;
};

}  // namespace bingo
