#pragma once

#include "platform/value/Value.h"

#include <string>

namespace backend {

// Where the game server books what a round costs and pays: the back end's player records.
class PlayerLedger {
public:
    virtual ~PlayerLedger() = default;

    // Charges the cards of a round of the room; false when the player cannot pay, which refuses
    // the purchase. The charge stays open until the round pays its rewards.
    virtual bool cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards,
                             int cost) = 0;
    // rewards: the "rae25" payload (xp, chips, coins, chest, ...); it settles the round's charge.
    virtual void roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId,
                              const platform::Value& rewards) = 0;
};

}  // namespace backend
