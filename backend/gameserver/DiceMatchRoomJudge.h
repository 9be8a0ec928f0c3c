#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the dice-match room: it deals each cell's die value as "bhid_set1"
// and judges the card's own claim by replaying the marks it accepted, in their order: five
// matches or every cell marked. A won card brings the face of its last match.
class DiceMatchRoomJudge {
public:
    static constexpr const char* ROOM = "rm_06";

    static bool handles(const std::string& room) { return room == ROOM; }
    static void deal(ServerCard& card, std::mt19937& random);
    // Empty when the card's marks complete it; otherwise the reason.
    static std::string judgeClaim(const ServerCard& card);
    // The face of the card's last match ("1" to "6"), or of its last mark when it won by marking
    // every cell without one.
    static std::string itemOf(const ServerCard& card);
};

}  // namespace backend
