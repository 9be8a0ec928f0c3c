#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the dig-blocks room: it deals each card's axes and nuggets and judges
// the card's own claim by the digs that the marks it accepted earn, and pays the pounds those
// marks carried to the chest as the room's collection item.
class DigBlocksRoomJudge {
public:
    static constexpr const char* ROOM = "rm_08";

    static bool handles(const std::string& room) { return room == ROOM; }
    static void deal(ServerCard& card, std::mt19937& random);
    // Empty when the card's marks have cleared every block; otherwise the reason.
    static std::string judgeClaim(const ServerCard& card);
    // The pounds a won card brought to its chest: its marked nuggets and the final one.
    static int poundsWon(const ServerCard& card);
};

}  // namespace backend
