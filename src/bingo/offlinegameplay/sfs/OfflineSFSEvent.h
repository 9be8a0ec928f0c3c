#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

// The local game server's own event on the context bus.
class OfflineSFSEvent : public BingoEvent {
public:
    // The round's summary went out; the manager ends the round. No payload.
    static constexpr const char* END_GAME = "OfflineSFSEvent.endGame";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
