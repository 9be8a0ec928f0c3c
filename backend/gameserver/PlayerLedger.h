#pragma once

#include "platform/value/Value.h"

#include <functional>
#include <string>

namespace backend {

// Where the game server books what a round costs and pays: the back end's player records.
class PlayerLedger {
public:
    virtual ~PlayerLedger() = default;

    // Runs several bookings as one unit, so they cost one commit; each still succeeds or fails alone.
    virtual void together(const std::function<void()>& bookings) { bookings(); }

    // Charges the cards of a round of the room; false when the player cannot pay, which refuses
    // the purchase. The charge stays open until the round pays its rewards.
    virtual bool cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards,
                             int cost) = 0;
    // Gives back an open charge whose cards the round could no longer take.
    virtual void cancelPurchase(const std::string& userId, const std::string& settingsRoomId, int roundId) = 0;
    // rewards: the "rae25" payload (xp, chips, coins, chest, ...); it settles the round's charge.
    virtual void roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId,
                              const platform::Value& rewards) = 0;
};

}  // namespace backend
