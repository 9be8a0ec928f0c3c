#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the coloured-lights room: it deals each card its light colours
// ("bhid_set1", the centre without one) and judges a claim by the marks it accepted: the strings
// they light must reach the room's target ("req_light"; none refuses every claim). A won card
// whose centre was daubed on the way wins the room's gift, and carries it ("item_id") when the
// round is joined again.
class LightsRoomJudge : public RoomJudge {
public:
    // Cells of each colour dealt on a card.
    static constexpr int CELLS_PER_COLOR = 3;

    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    int itemsWon(const ServerCard& card, const Context& context) const override;
    void claimAccepted(ServerCard& card, const platform::Value& params, const Context& context) const override;
};

}  // namespace backend
