/*
 * Names the event types of the sales popup and a bought sale; construction is left to
 * BingoGameEvent's inherited constructors.
 */
#pragma once

#include "bingo/events/BingoGameEvent.h"

namespace bingo {

class SalesEvent : public BingoGameEvent {
public:
    static constexpr const char* OPEN_SALES_POPUP = "SalesEvent.openSalesPopup";
    static constexpr const char* SALE_BOUGHT = "SalesEvent.saleBought";

    using BingoGameEvent::BingoGameEvent;
};

}  // namespace bingo
