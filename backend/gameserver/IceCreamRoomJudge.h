#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the ice-cream room: it deals each card its five cup sizes and judges
// the card's own claim by the cups that the marks it accepted fill, against the room's target
// ("req_cone"; none refuses every claim). A won card brings a scoop for each full cup.
class IceCreamRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_13";

    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    int itemsWon(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
