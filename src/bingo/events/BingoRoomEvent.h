/*
 * Gives the types of the room screen's events one shared spelling. The constructors are inherited
 * from BingoEvent, so the caller passes one of these strings as the type, and a listener has to
 * register with the same string to be called.
 */
#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

// The room screen's events; none of its own types carries a payload.
class BingoRoomEvent : public BingoEvent {
public:
    static constexpr const char* ADD_BUY_CARD = "BingoRoomEvent.addBuyCard";
    static constexpr const char* REMOVE_BUY_CARD = "BingoRoomEvent.removeBuyCard";
    static constexpr const char* ADD_GAMESCREEN = "BingoRoomEvent.addGameScreen";
    static constexpr const char* REMOVE_GAMESCREEN = "BingoRoomEvent.removeGameScreen";
    static constexpr const char* ADD_CARDS_VIEWS = "BingoRoomEvent.addCardsViews";
    static constexpr const char* REMOVE_CARDS_VIEWS = "BingoRoomEvent.removeCardsViews";
    static constexpr const char* MODEL_INIT_COMPLETE = "BingoRoomEvent.modelInitComplete";
    static constexpr const char* CACHE_ROOM_SOUNDS = "BingoRoomEvent.cacheRoomSounds";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
