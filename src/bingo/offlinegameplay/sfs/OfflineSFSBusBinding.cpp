/*
 * Connects bus events to the manager's handlers and wraps the server's outgoing messages as bus
 * events. The constructor registers one listener per incoming event, each passing on to a single
 * manager method. The static senders need no binding object, only the bus they dispatch on. The
 * end of a round takes both directions: raiseEndGame() puts END_GAME on the bus, and the listener
 * for it calls onEndGame().
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSBusBinding.h"

#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSEvent.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"

namespace bingo {

// The listeners hold the manager as a plain pointer, so it must outlive them. OfflineSFSGameHost
// ensures this by declaring its manager before its binding, which is therefore destroyed first.
OfflineSFSBusBinding::OfflineSFSBusBinding(std::shared_ptr<platform::events::EventDispatcher> bus,
                                           OfflineBingoSFSManager& manager, Clock clientTime) {
    OfflineBingoSFSManager* m = &manager;
    _listeners.add(bus, core::SFSOfflineEvent::SEND_EXT_MSG, [m](platform::events::Event& e) {
        // The payload is reachable only through GameEvent, so an event of another type under this
        // name is ignored.
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) {
            m->onSendExtMsg(event->eventData()->data());
        }
    });
    _listeners.add(bus, core::SFSOfflineEvent::ENTER_LOBBY, [m](platform::events::Event&) { m->onEnterLobby(); });
    _listeners.add(bus, OfflineSFSEvent::END_GAME, [m](platform::events::Event&) { m->onEndGame(); });
    _listeners.add(bus, BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER,
                   [m](platform::events::Event&) { m->onRoomEnterComplete(); });
    _listeners.add(bus, BingoUIEvent::USER_BACK_TO_LOBBY, [m](platform::events::Event&) { m->onUserBackToLobby(); });
    _listeners.add(bus, TutorialEvent::USER_ACTION, [m](platform::events::Event&) { m->onTutorialUserAction(); });
    // The clock is stored in the listener and read at each tick, so the manager gets the time of
    // that tick and not the time of binding.
    _listeners.add(bus, core::BusListeners::TIMER_TICK,
                   [m, clock = std::move(clientTime)](platform::events::Event&) { m->onTick(clock()); });
}

void OfflineSFSBusBinding::sendToClient(platform::events::EventDispatcher& bus, const platform::Value& envelope) {
    bus.dispatchEvent(std::make_shared<core::SFSOfflineEvent>(core::SFSOfflineEvent::RESPONSE, envelope));
}

void OfflineSFSBusBinding::sendToServer(platform::events::EventDispatcher& bus, const std::string& code,
                                        const platform::Value& params) {
    bus.dispatchEvent(std::make_shared<core::SFSSendCommandEvent>(code, params));
}

void OfflineSFSBusBinding::raiseEndGame(platform::events::EventDispatcher& bus) {
    bus.dispatchEvent(std::make_shared<OfflineSFSEvent>(OfflineSFSEvent::END_GAME));
}

void OfflineSFSBusBinding::logTutorialStep(platform::events::EventDispatcher& bus, const std::string& step) {
    auto payload = std::make_shared<LoggerTypeTutorial>();
    payload->step = step;
    bus.dispatchEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, payload));
}

}  // namespace bingo
