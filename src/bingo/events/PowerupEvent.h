#pragma once

#include "bingo/events/BingoRoomEvent.h"

namespace bingo {

// The power-up meter's update, the collect tap and the booster placements on the cards.
class PowerupEvent : public BingoRoomEvent {
public:
    static constexpr const char* UPDATE = "PowerupEvent.update";
    static constexpr const char* COLLECT_CLICK = "PowerupEvent.collectClick";
    static constexpr const char* PLACE_ON_CARDS = "PowerupEvent.placeOnCards";

    using BingoRoomEvent::BingoRoomEvent;
};

}  // namespace bingo
