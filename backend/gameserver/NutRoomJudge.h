#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the nut-cracking room: it deals each card the kind ("bhid_set1") and
// the starting crack stage ("bhid_set2") of the nut below each column, and judges a claim by
// playing the card through the marks it accepted, in their order: the claim holds once the
// collected nuts reach the room's target, and the card wins a nut of the first kind collected.
class NutRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    // nutTarget: the room's "req_nut", -1 when its settings give none (every claim refused).
    static std::string judgeClaim(const ServerCard& card, int nutTarget);
    // The item ("1" to "5") of the card's first collected nut; empty when it collected none.
    static std::string itemOf(const ServerCard& card, int nutTarget);
};

}  // namespace backend
