#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "backend/PlayerStore.h"
#include "platform/value/Value.h"

namespace backend {

// What adverts pay, decided from the back end's own advert configuration ("ads_chartBoost") and
// records. A rewarded view is paid only when the ad network reports it watched to the end with a
// custom id this back end issued for that player and location; each id pays once, and a player
// has at most one id waiting per location (a new one replaces it). The payment is kept until
// the game asks for it, once, so the client credits only what was really paid.
//   "Ads.rwdVideoId" {location}           -> {custom_id}
//   "Ads.rwdVideoPaid" {location}         -> {reward} of the last paid, unclaimed view
//   "Progress.fDayRwdBonusNP" {reward, trigger_point}
//        the player's choice on an offer this back end made since the login, taken once;
//        reward 1: pays half (whole part) of the first reward the trigger point's offer names
class AdRewards {
public:
    using Config = std::function<platform::Value()>;

    AdRewards(PlayerStore& players, Config config) : players_(players), config_(std::move(config)) {}

    bool enabled() const;
    bool handles(const std::string& api) const;
    platform::Value answer(const std::string& api, const platform::Value& params, std::int64_t userId);
    // A login of the player: every offer popup of the configuration is offered to it once.
    void sessionStarted(std::int64_t userId);
    // The ad network's report of a view watched to the end: the amount paid, 0 when refused.
    int viewCompleted(const std::string& customId, const std::string& location);

    // The reward a rewarded view at the location pays, or null when none is configured.
    platform::Value rewardFor(const std::string& location) const;
    // The reward of a trigger point's offer popup, or null.
    platform::Value offerRewardFor(const std::string& triggerPoint) const;

private:
    using Key = std::pair<std::int64_t, std::string>;

    platform::Value issue(const platform::Value& params, std::int64_t userId);
    platform::Value claim(const platform::Value& params, std::int64_t userId);
    platform::Value offerChoice(const platform::Value& params, std::int64_t userId);
    bool pay(std::int64_t userId, const platform::Value& reward);

    PlayerStore& players_;
    Config config_;
    std::mutex mutex_;
    std::map<Key, std::string> issued_;
    std::map<Key, platform::Value> paid_;
    // Per player, the trigger points whose offer stands.
    std::map<std::int64_t, std::set<std::string>> offers_;
};

}  // namespace backend
