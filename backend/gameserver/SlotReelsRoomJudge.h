#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the slot-reels room: it deals each card its target symbol (its
// collection item) and the symbols its cells hide, and judges the card's own claim by the reels
// that the marks it accepted lock.
class SlotReelsRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_05";
    static constexpr int ITEMS = 5;

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    // Empty when every column holds a marked cell hiding the target; otherwise the reason.
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    // The collection item a won card brings: its target symbol's.
    std::string itemOf(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
