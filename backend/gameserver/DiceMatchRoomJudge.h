#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the dice-match room: it deals each cell's die value as "bhid_set1"
// and judges the card's own claim by replaying the marks it accepted, in their order: five
// matches or every cell marked. A won card brings the face of its last match.
class DiceMatchRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_06";

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    // Empty when the card's marks complete it; otherwise the reason.
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    // The face of the card's last match ("1" to "6"), or of its last mark when it won by marking
    // every cell without one.
    std::string itemOf(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
