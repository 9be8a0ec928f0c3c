/*
 * Names the lobby's load and navigation event types; construction is left to BingoEvent's
 * inherited constructors.
 */
#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

class LobbyEvent : public BingoEvent {
public:
    static constexpr const char* LOAD_COMPLETE = "LobbyEvent.loadComplete";
    static constexpr const char* NAVIGATE_TO_LOBBY_TYPE = "LobbyEvent.navigateToLobbyType";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
