#pragma once

#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the prince room: a claim holds when the cells the server saw marked
// bring both figures their four jumps (the cells alternate between them), or fill the card.
class PrinceRoomJudge {
public:
    static bool handles(const std::string& room);
    static std::string judgeClaim(const ServerCard& card);
};

}  // namespace backend
