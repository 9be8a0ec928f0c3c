/*
 * Issues custom ids for rewarded videos, pays for reported views and settles the popup offers made
 * at login. A view goes through issue(), viewCompleted() and claim(), which move its record from
 * issued_ to paid_ and then out. An offer goes from sessionStarted() to offerChoice(). Both ways
 * credit the player through pay(), and mutex_ guards the three maps. Rewards are looked up in the
 * configuration at each step, so a change there counts at once.
 */
#include "backend/ads/AdRewards.h"

#include "platform/value/Json.h"

#include <iostream>

namespace backend {

namespace {

using platform::Value;

constexpr const char* kIssue = "Ads.rwdVideoId";
constexpr const char* kClaim = "Ads.rwdVideoPaid";
constexpr const char* kChoice = "Progress.fDayRwdBonusNP";

// Refusals are ordinary answers with a code: 1 when adverts are not configured, 3 when the
// configuration has nothing at that place, 4 when the player has nothing waiting there or the
// payment was not stored.
Value failed(int code, const std::string& message) {
    Value entry = Value::object();
    entry.set("error", code);
    entry.set("message", message);
    return entry;
}

// A missing field reads as an empty string, so the callers can compare it without testing for
// null.
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// The configuration may hold a reward as an object or as JSON text, so the string {"2":50} is
// parsed into an object. Text that doesn't parse, or that gives no keys, counts as no reward.
Value rewardObject(const Value& reward) {
    if (reward.isObject()) return reward;
    if (!reward.isString()) return Value(nullptr);
    Value parsed = platform::Json::parseOr(reward.stringValue(), Value(nullptr));
    return parsed.isObject() && !parsed.keys().empty() ? parsed : Value(nullptr);
}

}  // namespace

bool AdRewards::enabled() const {
    return config_ && config_().isObject();
}

bool AdRewards::handles(const std::string& api) const {
    return api == kIssue || api == kClaim || api == kChoice;
}

// Whatever is neither of the first two names is treated as an offer choice, so ask handles()
// before calling this.
Value AdRewards::answer(const std::string& api, const Value& params, std::int64_t userId) {
    if (!enabled()) return failed(1, "adverts are not configured");
    if (api == kIssue) return issue(params, userId);
    if (api == kClaim) return claim(params, userId);
    return offerChoice(params, userId);
}

// The first usable match wins, in the order of the event keys, with an event's own location tried
// before those of its packs. An entry whose location fits but whose reward is unusable is passed
// over and the search goes on.
Value AdRewards::rewardFor(const std::string& location) const {
    const Value events = config_ ? config_().get("events") : Value();
    for (const auto& name : events.keys()) {
        const Value data = events.get(name).get("data");
        if (text(data.get("location")) == location && !rewardObject(data.get("reward")).isNull())
            return rewardObject(data.get("reward"));
        const Value packs = data.get("packs");
        for (std::size_t i = 0; i < packs.length(); ++i) {
            if (text(packs.at(i).get("location")) == location && !rewardObject(packs.at(i).get("reward")).isNull())
                return rewardObject(packs.at(i).get("reward"));
        }
    }
    return Value(nullptr);
}

// Only an entry of type "popup" whose data has type 1 makes an offer; sessionStarted() and
// offerChoice() both decide by this test.
Value AdRewards::offerRewardFor(const std::string& triggerPoint) const {
    const Value entry = config_ ? config_().get("events").get(triggerPoint) : Value();
    if (text(entry.get("type")) != "popup" || entry.get("data").get("type").toInt() != 1) return Value(nullptr);
    return rewardObject(entry.get("data").get("reward"));
}

Value AdRewards::issue(const Value& params, std::int64_t userId) {
    const std::string location = text(params.get("location"));
    const Value reward = rewardFor(location);
    // The bar separates the parts of the custom id, so a location containing one is refused.
    if (location.empty() || location.find('|') != std::string::npos || reward.isNull())
        return failed(3, "no rewarded video at this location");
    // The id names just the first reward type. For player 42, a reward of {"2":50} and location
    // "lobby" it is "42|2|50|lobby".
    const std::string type = reward.keys().front();
    const std::string customId =
        std::to_string(userId) + "|" + type + "|" + std::to_string(reward.get(type).toInt64()) + "|" + location;
    {
        std::lock_guard lock(mutex_);
        issued_[{userId, location}] = customId;
    }
    Value answer = Value::object();
    answer.set("custom_id", customId);
    return answer;
}

// The player is read from the front of the id only to find the record; the whole text must then
// equal the issued one. The type and quantity inside it are never used for paying.
int AdRewards::viewCompleted(const std::string& customId, const std::string& location) {
    // player|type|quantity|location
    const auto bar = customId.find('|');
    if (bar == std::string::npos || !enabled()) return 0;
    const Value id(customId.substr(0, bar));
    const std::int64_t userId = id.toInt64();
    const Key key{userId, location};
    Value reward;
    {
        // The lock is held until the payment is recorded, so of two reports with the same id the
        // second finds it gone.
        std::lock_guard lock(mutex_);
        auto it = issued_.find(key);
        if (it == issued_.end() || it->second != customId) return 0;
        // The id is used up before the payment is tried; if that fails, the player needs a new id.
        issued_.erase(it);
        reward = rewardFor(location);
        if (reward.isNull() || !pay(userId, reward)) return 0;
        // A second paid view at the same location replaces an unclaimed record. The counters have
        // been credited for both.
        paid_[key] = reward;
    }
    // Reports the quantity of the first type alone, though pay() has credited every type it knows.
    return static_cast<int>(reward.get(reward.keys().front()).toInt64());
}

// Pays nothing itself: the counters were credited in viewCompleted(), and this hands the record of
// it to the game and forgets it.
Value AdRewards::claim(const Value& params, std::int64_t userId) {
    std::lock_guard lock(mutex_);
    auto it = paid_.find({userId, text(params.get("location"))});
    if (it == paid_.end()) return failed(4, "no paid view to claim");
    Value answer = Value::object();
    answer.set("reward", it->second);
    paid_.erase(it);
    return answer;
}

// An offer is made at each login, one for every popup of the configuration that offers a reward,
// and is taken once: by watching (the view pays through its own custom id) or by the half reward.
void AdRewards::sessionStarted(std::int64_t userId) {
    if (!enabled()) return;
    std::set<std::string> offers;
    const Value events = config_().get("events");
    for (const auto& trigger : events.keys()) {
        if (!offerRewardFor(trigger).isNull()) offers.insert(trigger);
    }
    // Locked only now, so the configuration is read without holding up other players' calls.
    std::lock_guard lock(mutex_);
    // Replaces the whole set: offers left from an earlier login don't add up, and those already
    // taken stand again.
    offers_[userId] = std::move(offers);
}

Value AdRewards::offerChoice(const Value& params, std::int64_t userId) {
    const std::string trigger = text(params.get("trigger_point"));
    const Value offered = offerRewardFor(trigger);
    if (offered.isNull()) return failed(3, "no offer at this trigger point");
    std::lock_guard lock(mutex_);
    auto made = offers_.find(userId);
    // The erase both tests for the offer and takes it, under one lock, so two choices sent
    // together can't both succeed.
    if (made == offers_.end() || made->second.erase(trigger) == 0) {
        std::clog << "[AdRewards] offer choice of player " << userId << " at " << trigger
                  << " refused: no offer made there since the last login, or it was taken\n";
        return failed(4, "no offer was made at this trigger point");
    }
    Value answer = Value::object();
    // Any choice other than 1 declines the half reward. The offer is used up all the same and the
    // answer carries an empty reward.
    if (params.get("reward").toInt() != 1) {
        answer.set("reward", Value::object());
        return answer;
    }
    const std::string type = offered.keys().front();
    Value half = Value::object();
    // Whole division rounds down: 25 gives 12, and 1 gives 0.
    half.set(type, offered.get(type).toInt64() / 2);
    // The lock has been held since the lookup, so the iterator is still valid when the offer is
    // put back.
    if (!pay(userId, half)) {
        // Not paid: the offer stands.
        made->second.insert(trigger);
        return failed(4, "not saved");
    }
    answer.set("reward", half);
    return answer;
}

// One statement adds the whole reward to the stored counters.
bool AdRewards::pay(std::int64_t userId, const Value& reward) {
    // Types without a counter here add nothing and don't fail the payment.
    PlayerStore::Delta paid;
    for (const auto& type : reward.keys()) {
        const std::int64_t qty = reward.get(type).toInt64();
        // A negative quantity refuses the whole reward; nothing has been stored yet, as the only
        // write comes after the loop.
        if (qty < 0) return false;
        if (type == "1")
            paid.chips += qty;
        else if (type == "2")
            paid.coins += qty;
        else if (type == "3")
            paid.boosters += qty;
        else if (type == "4")
            paid.keys += qty;
        else if (type == "7")
            paid.xp += qty;
    }
    return players_.addProgress(userId, paid);
}

}  // namespace backend
