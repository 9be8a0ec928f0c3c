#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

// The carnival collection's seven-day countdown, sent by the player model.
class SplRoom10CarnivalEvent : public BingoEvent {
public:
    static constexpr const char* CARNIVAL_TIMER_UPDATE = "CarnivalCollection.timerUpdateCarnival";
    static constexpr const char* CARNIVAL_TIMER_RESET = "CarnivalCollection.timerResetCarnival";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
