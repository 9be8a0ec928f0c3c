/*
 * Lets a test act as one app and look back at what the link reported. LinkedApp builds a context,
 * listens for the link's events, then creates the connector and starts it with the address of its
 * configuration. Its methods put request events on the context's bus, and the answers come back as
 * events that are stored in order. Tests wait with pumpUntil, which keeps the host and the HTTP
 * client working until a condition, usually one on that record, becomes true.
 */
#pragma once

// One app side of the game-server link for tests: a context with the link's classes mapped, the
// test settings document, and a record of every event its bus carried.

#include "LoopbackServer.h"

#include "core/TestEnvironment.h"
#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/commands/mvc/GetInjectorCommand.h"
#include "core/events/mvc/GetInjectorEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSConnectorBaseEvent.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/mvc/BaseContext.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/HttpLoads.h"
#include "platform/display/Sprite.h"
#include "platform/host/Host.h"
#include "platform/net/HttpClient.h"
#include "platform/xml/XmlDocument.h"

namespace testsupport {

// Only the types listed here are recorded. For another type count() stays at 0 and last() returns
// an empty value, so a test that needs a new event must add it here first.
inline const std::vector<std::string> kLinkEventTypes{core::SFSConnectorBaseEvent::CONNECTION_SUCCESS,
                                                      core::SFSConnectorBaseEvent::CONNECTION_LOST,
                                                      core::SFSConnectorBaseEvent::LOGIN_SUCCESS,
                                                      core::SFSConnectorBaseEvent::ROOM_JOIN_SUCCESS,
                                                      core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE,
                                                      core::SmartFoxConnectorEvent::ROOM_INFO_UPDATE,
                                                      core::BingoSFSEvent::JOIN_GAME,
                                                      core::BingoSFSEvent::NUMBER_DRAW,
                                                      core::BingoSFSEvent::GAME_SUMMARY,
                                                      core::BingoSFSEvent::GAME_WINNER,
                                                      core::BingoSFSEvent::FINAL_COUNT_DOWN,
                                                      core::BingoSFSEvent::ACK_BUY_CARD,
                                                      core::BingoSFSEvent::ACK_ROOM_JOIN,
                                                      core::BingoSFSEvent::ACK_BINGO_CALL,
                                                      core::BingoSFSEvent::ACK_DAUB,
                                                      core::BingoSFSEvent::ACK_BOOSTER_USE,
                                                      core::BingoSFSEvent::PUBLIC_MSG,
                                                      core::SFSOfflineEvent::SEND_EXT_MSG,
                                                      core::SFSOfflineEvent::ENTER_LOBBY};

// The listeners keep a pointer to this object, so it has to stay at the same address for as long
// as its context can dispatch events.
class LinkedApp {
public:
    explicit LinkedApp(const std::string& configUrl) {
        context->commandMap()->mapEvent(core::GetInjectorEvent::GET,
                                        platform::mvc::ClassRef::of<core::GetInjectorCommand>());
        auto settings = std::make_shared<core::GameSettingsXMLBase>();
        settings->initialize(*platform::xml::XmlDocument::parse(kSettingsXml), "");
        context->injector()->mapValue<core::GameSettingsXMLBase>(settings);
        // The mappings have to be in place before getInstance below, which resolves the connector
        // through the same injector.
        core::SFSClassesMap().map(*context->injector());
        for (const auto& type : kLinkEventTypes) {
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                // The cast is not checked at run time, so every type in the list must be
                // dispatched as a GameEvent or a class derived from it.
                auto& event = static_cast<core::GameEvent&>(e);
                // Type and payload are added together, so the same index in both vectors belongs
                // to one event. last() relies on this.
                events.push_back(event.type());
                payloads.push_back(event.eventData()->data());
                // Taken while the event is being handled, because the connector's state may have
                // moved on by the time a test looks.
                if (event.type() == core::BingoSFSEvent::JOIN_GAME) playingAtJoin = facade->isUserPlayingGame();
            });
        }
        // The listeners are registered before the connector exists, and the service starts last.
        // Events raised during the start are therefore recorded, and the JOIN_GAME listener finds
        // facade already set.
        facade = context->injector()->getInstance<core::SmartFoxConnector>();
        facade->initService(platform::Value(configUrl));
    }

    std::size_t count(const std::string& type) const { return std::count(events.begin(), events.end(), type); }
    platform::Value last(const std::string& type) const {
        // Walks from the newest event to the oldest. The index is unsigned, so it is compared
        // before it is lowered: three events give 2, 1, 0, and an empty record skips the loop.
        for (std::size_t i = events.size(); i-- > 0;) {
            if (events[i] == type) return payloads[i];
        }
        // An event that never came gives the same result as one with an empty payload; count()
        // tells them apart.
        return {};
    }
    void dispatch(const std::shared_ptr<platform::events::Event>& event) { context->dispatchEvent(event); }
    void send(const std::string& code, const platform::Value& params) {
        dispatch(std::make_shared<core::SFSSendCommandEvent>(code, params));
    }
    void enterRoom(const std::string& type) {
        auto data = platform::Value::object();
        data.set("room_type", platform::Value(type));
        // The room is asked for by its type; the id is the same -1 for every request.
        data.set("room_id", platform::Value(-1));
        dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ENTER_ROOM, data));
    }
    void buy(int cards) {
        auto data = platform::Value::object();
        data.set("cards", platform::Value(cards));
        dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, data));
    }

    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    // Built from root, which must therefore stay declared above it: members are initialised in the
    // order of their declaration.
    std::unique_ptr<core::BaseContext> context = std::make_unique<core::BaseContext>(root, false);
    std::shared_ptr<core::SmartFoxConnector> facade;
    std::vector<std::string> events;
    std::vector<platform::Value> payloads;
    // Stays false until a JOIN_GAME event arrives, and a later one overwrites it.
    bool playingAtJoin = false;
};

// Turns the host and the shared HTTP client until the condition holds; raw clients are polled too.
inline bool pumpUntil(platform::host::Host& host, const std::function<bool()>& done,
                      const std::vector<platform::net::gameserver::GameServerClient*>& raw = {},
                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds returns true without a
    // turn, and one met by the last turn still counts even if the limit has passed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        host.turn();
        core::HttpLoads::httpClient().poll();
        // The raw clients are borrowed for the length of the call and must not be null.
        for (auto* client : raw)
            client->poll();
        // The short pause gives other threads time to run instead of keeping a processor busy.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}

}  // namespace testsupport
