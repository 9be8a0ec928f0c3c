#pragma once

#include "bingo/events/BingoRoomEvent.h"

namespace bingo {

class BingoGameEvent : public BingoRoomEvent {
public:
    // Carries every game sound, not only the number calls.
    static constexpr const char* PLAY_SOUND = "BingoGameEvent.playNumberCallingVoice";
    static constexpr const char* PURCHASE_CALLBACK = "BingoGameEvent.purchaseCallback";

    using BingoRoomEvent::BingoRoomEvent;
};

}  // namespace bingo
