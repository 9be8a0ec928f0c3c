#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the plane room: it deals each card its dice ("bhid_set1", 1 to 6 per
// cell) and a souvenir of the player's collection level ("item_id"), and judges a claim by
// flying the dice of the cells it saw marked, in the order it saw them.
class PlaneRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random, int collectionLevel);
    // cityTarget: the room's "req_city", -1 when its settings give none (then only a full card wins).
    static std::string judgeClaim(const ServerCard& card, int cityTarget);
    static std::string itemOf(const ServerCard& card);
};

}  // namespace backend
