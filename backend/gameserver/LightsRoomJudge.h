#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the coloured-lights room: it deals each card its light colours
// ("bhid_set1", the centre without one) and judges a claim by the marks it accepted: the strings
// they light must reach the room's target. A won card whose centre was daubed on the way wins
// the room's gift, and carries it ("item_id") when the round is joined again.
class LightsRoomJudge {
public:
    // Cells of each colour dealt on a card.
    static constexpr int CELLS_PER_COLOR = 3;

    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    static std::string judgeClaim(const ServerCard& card, int target);
    static int giftsWon(const ServerCard& card, int target);
    static void claimAccepted(ServerCard& card, int target);
};

}  // namespace backend
