#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the prince room: a claim holds when the cells the server saw marked
// bring both figures their four jumps (the cells alternate between them), or fill the card.
class PrinceRoomJudge : public RoomJudge {
public:
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
};

}  // namespace backend
