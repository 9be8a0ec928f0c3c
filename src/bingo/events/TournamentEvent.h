#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

// The free-tournament countdown; the tournament screens send types of their own with it.
class TournamentEvent : public BingoEvent {
public:
    static constexpr const char* FREE_ENTRY_TIMER_UPDATE = "TournamentEvent.freeEnterTimerUpdate";
    static constexpr const char* FREE_ENTRY_READY = "TournamentEvent.freeEnterReady";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
