#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the slot-reels room: it deals each card its target symbol (its
// collection item) and the symbols its cells hide, and judges the card's own claim by the reels
// that the marks it accepted lock.
class SlotReelsRoomJudge {
public:
    static constexpr const char* ROOM = "rm_05";
    static constexpr int ITEMS = 5;

    static bool handles(const std::string& room) { return room == ROOM; }
    static void deal(ServerCard& card, std::mt19937& random);
    // Empty when every column holds a marked cell hiding the target; otherwise the reason.
    static std::string judgeClaim(const ServerCard& card);
    // The collection item a won card brings: its target symbol's.
    static std::string itemOf(const ServerCard& card);
};

}  // namespace backend
