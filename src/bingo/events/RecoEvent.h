/*
 * Names the rating request's event type; BingoEvent's inherited constructors build it.
 */
#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

class RecoEvent : public BingoEvent {
public:
    static constexpr const char* ASK_RATING = "RecoEvent.askRating";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
