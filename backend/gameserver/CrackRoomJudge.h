#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the cracking-blocks room: it deals each card its item (the ball's
// colour) and judges the card's own claim by the blocks the marks it accepted have broken: two
// marks in every card row. A won card brings the item it carries.
class CrackRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_04";

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    // Empty when every block is broken; otherwise the reason.
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    std::string itemOf(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
