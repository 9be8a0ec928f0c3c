#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the plane room: it deals each card its dice ("bhid_set1", 1 to 6 per
// cell) and a souvenir of the player's collection level ("item_id"), and judges a claim by
// flying the dice of the cells it saw marked, in the order it saw them, to the room's cities
// ("req_city"; without it only a full card wins).
class PlaneRoomJudge : public RoomJudge {
public:
    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool dealsByCollectionLevel() const override { return true; }
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    std::string itemOf(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
