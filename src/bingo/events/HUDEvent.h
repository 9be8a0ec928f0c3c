/*
 * Names the two HUD event types; construction is left to BingoEvent's inherited constructors.
 */
#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

class HUDEvent : public BingoEvent {
public:
    static constexpr const char* CLICK = "HUDEvent.click";
    static constexpr const char* HIDE_ICON = "HUDEvent.hideIcon";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
