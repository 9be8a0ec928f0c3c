#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the diver room: it deals each card its hidden coins and pearls
// ("bhid_set1") and the diver's start row ("bhid_set2"), and judges a claim by playing the card
// through the marks it accepted, in their order: the claim holds once the chest reaches the
// room's coin target ("req_coins"; none refuses every claim), and the card wins the pearls shot
// until then.
class DiverRoomJudge : public RoomJudge {
public:
    SettingsTarget settingsTarget() const override;
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    int itemsWon(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
