#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the gems-and-baskets room: it deals each card one basket per column
// and gems under most of the other cells ("bhid_set1"), and judges a claim by the marks it
// accepted: the baskets they fill must reach the room's target ("req_basket"; none refuses every
// claim).
class BasketRoomJudge : public RoomJudge {
public:
    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
};

}  // namespace backend
