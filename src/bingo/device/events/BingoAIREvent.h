#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

// The device shell's own notices: the end of a reload's clean-up and a billing result.
class BingoAIREvent : public core::GameEvent {
public:
    static constexpr const char* RELOAD_CLEANUP_COMPLEET = "BingoAIREvent.reloadCleanupComplete";
    // Data {status: 1 or 0, rwd: the reward text}.
    static constexpr const char* PURCHASE_CALLBACK = "BingoAIREvent.purchaseCallback";

    using GameEvent::GameEvent;
};

}  // namespace bingo
