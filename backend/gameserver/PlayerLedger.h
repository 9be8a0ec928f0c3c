#pragma once

#include "platform/value/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace backend {

// Where the game server books what a round costs and pays: the back end's player records.
class PlayerLedger {
public:
    virtual ~PlayerLedger() = default;

    // Runs several bookings as one unit, so they cost one commit; each still succeeds or fails alone,
    // and none counts unless the unit committed (true).
    virtual bool together(const std::function<void()>& bookings) {
        bookings();
        return true;
    }

    // The player's stored level; none when it is not known, which leaves joins unchecked.
    virtual std::optional<int> level(const std::string&) { return std::nullopt; }
    // The player's stored name, the one other players see in the room; none when it is not known.
    virtual std::optional<std::string> name(const std::string&) { return std::nullopt; }
    // The level the player is collecting in a settings room's collection; none when not known.
    virtual std::optional<int> collectionLevel(const std::string&, const std::string&) { return std::nullopt; }
    // A player's collection of a settings room as the records keep it: each item's count and the
    // saved list's text ("extra_data", empty when none).
    struct SavedCollection {
        std::map<std::string, int> items;
        std::string extra;
    };
    // None when it is not known.
    virtual std::optional<SavedCollection> savedCollection(const std::string&, const std::string&) {
        return std::nullopt;
    }

    // Charges the cards of a round of the room; false when the player cannot pay, which refuses
    // the purchase. The charge stays open until the round pays its rewards.
    virtual bool cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards,
                             int cost) = 0;
    // Gives back an open charge whose cards the round could no longer take.
    virtual void cancelPurchase(const std::string& userId, const std::string& settingsRoomId, int roundId) = 0;
    // rewards: the "rae25" payload (xp, chips, coins, chest, ...); it settles the round's charge.
    // With "most_level" it is credited only while the player's level is at most that.
    virtual void roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId,
                              const platform::Value& rewards) = 0;
};

}  // namespace backend
