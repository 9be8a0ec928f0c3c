/*
 * Reconnects to the game server and waits for one of two signals: a room list, which ends the
 * command and may lead back into the room, or too many elapsed ticks, which drops the connection
 * but keeps the command waiting. The application memory points to the latest reconnect, so a new
 * one can retire its predecessor. A single done flag guards the endings, so that each overlay
 * request is lowered once and release() is called once.
 */
#include "bingo/commands/app/CmdAppSFSReconnect.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdAppSFSReconnect, bingo::StartupClassNames::CmdAppSFSReconnect)

namespace bingo {

void CmdAppSFSReconnect::execute() {
    setDetainCounter(1);
    // One room list enters the room once: an earlier reconnect that timed out gives way.
    const auto memory = AppMemory::of(injector());
    // An earlier reconnect on another event bus belongs to a different context and is left alone.
    if (auto earlier = memory->pendingReconnect.lock(); earlier && earlier->eventDispatcher() == eventDispatcher())
        earlier->supersede();
    memory->pendingReconnect = std::static_pointer_cast<CmdAppSFSReconnect>(shared_from_this());
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    auto bus = eventDispatcher();
    std::weak_ptr<platform::mvc::Command> weak = shared_from_this();
    _roomListListener = bus->addEventListener(core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE, [weak](auto&) {
        if (auto self = std::static_pointer_cast<CmdAppSFSReconnect>(weak.lock())) self->sfsRoomsListListener();
    });
    registerToTimer();
    // Comes last, so that the room-list listener and the timer are in place before the connector
    // can report anything.
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) connector->connect();
}

void CmdAppSFSReconnect::timerListener(core::GameEvent& event) {
    auto* tick = dynamic_cast<core::GameTimerEvent*>(&event);
    if (_done || !tick || !tick->vo()) return;
    const double now = tick->vo()->clientTime();
    // -1 means that no tick has come yet, so the waiting time runs from the first tick, not from
    // execute(). With a first tick at 1000, a tick at 5999 still waits and one at 6000 times out.
    if (_startedAt < 0) {
        _startedAt = now;
        return;
    }
    if (now - _startedAt < MAX_DELAY) return;
    // Stops further ticks so the disconnect is requested once; _done stays false, which is what
    // lets a late room list through.
    deregisterFromTimer();
    log("Got timeout, disconnecting");
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) connector->disconnect();
}

void CmdAppSFSReconnect::sfsRoomsListListener() {
    if (_done) return;
    // Set before the events below, so that a second room list raised while they are handled is
    // ignored.
    _done = true;
    deregisterFromTimer();
    if (_roomListListener) eventDispatcher()->removeEventListener(_roomListListener);
    _roomListListener = 0;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    auto injector = this->injector();
    // A room the player has asked to leave for the lobby is not entered again under it.
    if (injector && injector->hasMapping<RoomModel>() && !AppMemory::of(injector)->lobby.asked) {
        auto room = injector->getInstance<RoomModel>();
        // -1 is passed on when no dynamic room id is mapped.
        const int dynamicRoom =
            injector->hasMapping<int>("dynamicSFSRoomId") ? *injector->getInstance<int>("dynamicSFSRoomId") : -1;
        if (room)
            dispatch(std::make_shared<BingoUIEvent>(
                BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>(room->id(), dynamicRoom, false)));
    }
    release();
}

void CmdAppSFSReconnect::supersede() {
    if (_done) return;
    // Makes the tick and room-list handlers return early from now on; the registrations themselves
    // are dropped in cleanUp().
    _done = true;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    release();
}

void CmdAppSFSReconnect::cleanUp() {
    deregisterFromTimer();
    if (_roomListListener) {
        if (auto bus = eventDispatcher()) bus->removeEventListener(_roomListListener);
        // Zero marks the listener as removed, so cleaning up after a normal ending does not remove
        // it twice.
        _roomListListener = 0;
    }
    BingoCommand::cleanUp();
}

}  // namespace bingo
