#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/Database.h"
#include "backend/Player.h"
#include "platform/value/Value.h"

namespace backend {

// Requests of a kind a player may accept in one day (UTC), by reward type; the boot-up
// parameters "chips_pday", "boost_pday" and "keys_pday" tell the game the same numbers.
struct GiftAllowances {
    int chips = 5;
    int boosters = 3;
    int keys = 2;
    int of(const std::string& rewardType) const;
};

// The game's side of the social network's gift requests: what a player's data lists as received
// ("gifts_info") and "Request.acceptReq". Both read the network's own records, so a gift's sender
// is the one the network saw, never what a client says. Accepting grants, from those records,
// at most the day's allowance of requests of each kind to their recipient; the others stay
// pending for another day.
class GiftRequests {
public:
    using Clock = std::function<std::int64_t()>;

    using Allowances = GiftAllowances;
    // Ids one call may name.
    static constexpr std::size_t MAX_IDS = 200;

    GiftRequests(Database& db, Clock clock, Allowances allowances = {})
        : db_(db),
          clock_(std::move(clock)),
          allowances_(allowances) {}

    const Allowances& allowances() const { return allowances_; }

    // The pending gifts to the player's social account: {result: [...]}, empty for a guest.
    platform::Value giftsInfo(const Player& player);
    // "Request.acceptReq" {req_id: "id,id", action: "accept" | "ignore"}: {accepted, ignored,
    // granted: {type: qty}}; the granted amounts are added to the stored player.
    platform::Value accept(const platform::Value& params, std::int64_t playerId);

    // A pending gift straight into the records (the back end's tools and tests).
    std::int64_t addGift(const std::string& senderAccount, const std::string& recipientAccount,
                         const std::string& rewardType, int qty, const std::string& message = "");

private:
    // The social account of a player who signed in through the network.
    static std::string accountOf(const Player& player);
    std::string today() const;

    Database& db_;
    Clock clock_;
    Allowances allowances_;
};

}  // namespace backend
