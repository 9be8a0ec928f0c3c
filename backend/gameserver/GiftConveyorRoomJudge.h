#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the gift-conveyor room: it deals each card its hidden gifts
// ("bhid_set1") and judges a claim by running the conveyor through the marks it accepted, in
// their order: the claim holds once the carrier has the room's "req_gift", or once every cell
// of the card is marked.
class GiftConveyorRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    // giftTarget: the room's "req_gift", below 1 when its settings give none (only a full card
    // wins then).
    static std::string judgeClaim(const ServerCard& card, int giftTarget);
};

}  // namespace backend
