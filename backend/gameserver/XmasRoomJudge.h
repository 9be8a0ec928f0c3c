#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the socks-and-dice room: it deals each card its dice ("bhid_set1",
// 1 to 6 per cell) and money balls ("bhid_set2", 100, 500 or 1000 per cell), and judges a claim
// by turning the sock ring over the cells it saw marked, in the order it saw them. An accepted
// claim wins the socks' money as the room's money item.
class XmasRoomJudge : public RoomJudge {
public:
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    std::string itemOf(const ServerCard& card, const Context& context) const override;
    int itemsWon(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
