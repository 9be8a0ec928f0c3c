#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the dig-blocks room: it deals each card's axes and nuggets and judges
// the card's own claim by the digs that the marks it accepted earn, and pays the pounds those
// marks carried to the chest as the room's collection item.
class DigBlocksRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_08";

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    // Empty when the card's marks have cleared every block; otherwise the reason.
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    // The pounds a won card brought to its chest: its marked nuggets and the final one.
    int itemsWon(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
