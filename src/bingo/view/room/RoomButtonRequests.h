#pragma once

#include <memory>
#include <string>

#include "core/events/GameEvent.h"

namespace bingo {

// The requests of a room's pattern, collection and how-to-play buttons, which the buy-card screen
// and the game screen share.
class RoomButtonRequests {
public:
    RoomButtonRequests() = delete;

    static std::shared_ptr<core::GameEvent> collection(const std::string& roomSfsId);
    // Null when the popup's class is not in the program.
    static std::shared_ptr<core::GameEvent> patterns();
    static std::shared_ptr<core::GameEvent> howToPlay(const std::string& roomSfsId);
};

}  // namespace bingo
