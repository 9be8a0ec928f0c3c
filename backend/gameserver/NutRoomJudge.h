#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the nut-cracking room: it deals each card the kind ("bhid_set1") and
// the starting crack stage ("bhid_set2") of the nut below each column, and judges a claim by
// playing the card through the marks it accepted, in their order: the claim holds once the
// collected nuts reach the room's target ("req_nut"; none refuses every claim), and the card
// wins a nut of the first kind collected.
class NutRoomJudge : public RoomJudge {
public:
    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    // The item ("1" to "5") of the card's first collected nut; empty when it collected none.
    std::string itemOf(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
