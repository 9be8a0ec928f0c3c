#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

// The free-tournament countdown, and what the tournament's buy-card screen asks of its mediator.
class TournamentEvent : public BingoEvent {
public:
    static constexpr const char* FREE_ENTRY_TIMER_UPDATE = "TournamentEvent.freeEnterTimerUpdate";
    static constexpr const char* FREE_ENTRY_READY = "TournamentEvent.freeEnterReady";
    static constexpr const char* EVENT_ENTER_FREE = "TrnRoomType1BuyCard.eventEnterFree";
    static constexpr const char* EVENT_ENTER_PAID = "TrnRoomType1BuyCard.eventEnterPaid";
    // Data: whether the share check was on.
    static constexpr const char* EVENT_COLLECT_REWARD = "TrnRoomType1BuyCard.eventCollectReward";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
