/*
 * Names the purchase event type; construction is left to BingoGameEvent's inherited constructors.
 */
#pragma once

#include "bingo/events/BingoGameEvent.h"

namespace bingo {

class PurchaseEvent : public BingoGameEvent {
public:
    static constexpr const char* PURCHASE = "PurchaseEvent.purchase";

    using BingoGameEvent::BingoGameEvent;
};

}  // namespace bingo
