#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the gift-conveyor room: it deals each card its hidden gifts
// ("bhid_set1") and judges a claim by running the conveyor through the marks it accepted, in
// their order: the claim holds once the carrier has the room's "req_gift", or once every cell
// of the card is marked (all that wins when the settings give no target).
class GiftConveyorRoomJudge : public RoomJudge {
public:
    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
};

}  // namespace backend
