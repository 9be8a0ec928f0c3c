#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the ice-cream room: it deals each card its five cup sizes and judges
// the card's own claim by the cups that the marks it accepted fill, against the room's target.
class IceCreamRoomJudge {
public:
    static constexpr const char* ROOM = "rm_13";

    static bool handles(const std::string& room) { return room == ROOM; }
    static void deal(ServerCard& card, std::mt19937& random);
    // Empty when the card's marked cells fill target cups (target below 1: the room's settings
    // gave none, and every claim is refused); otherwise the reason.
    static std::string judgeClaim(const ServerCard& card, int target);
    // The scoops a won card brings to the room's collection: one for each full cup.
    static int scoopsWon(const ServerCard& card);
};

}  // namespace backend
