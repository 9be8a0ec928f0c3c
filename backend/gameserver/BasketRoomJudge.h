#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the gems-and-baskets room: it deals each card one basket per column
// and gems under most of the other cells ("bhid_set1"), and judges a claim by the marks it
// accepted: the baskets they fill must reach the room's target.
class BasketRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    static std::string judgeClaim(const ServerCard& card, int target);
};

}  // namespace backend
