#pragma once

#include <cstdint>
#include <string>

#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Value.h"

namespace backend {

// The rewards a launch link or a push notification carries. The back end issues them (a link
// token anyone may collect once, a push hash for one player) and pays each claim once, into the
// stored counters, answering what the client shows:
//   "Feeds.collect" {url}                    -> {feed_rwd: JSON text {show_popup, title, message, rwds}}
//   "Feeds.collDeviceNotiRwd" {type, hash}   -> {show_popup, title, message, rwds}
// A claim that is unknown, not the player's, malformed or paid already answers show_popup 0.
class DeviceRewards {
public:
    // The game's own link scheme, which the desktop registers as its URL handler.
    static constexpr const char* LINK_PREFIX = "bingoparty://collect?feed=";
    static constexpr std::size_t MAX_LINK_LENGTH = 2048;

    DeviceRewards(Database& db, PlayerStore& players) : db_(db), players_(players) {}

    bool createTables();
    // rewards: {reward type: quantity} (the device types of rules::RewardTypes: "1" chips, "2" coins,
    // "3" boosters, "4" keys, "7" experience).
    // The link to hand out, or empty when it could not be stored.
    std::string issueLink(const platform::Value& rewards, const std::string& title, const std::string& message);
    // The hash to send in the notification's custom data as "rwd", or empty.
    std::string issuePush(std::int64_t userId, const platform::Value& rewards, const std::string& title,
                          const std::string& message);

    platform::Value collectLink(std::int64_t userId, const platform::Value& params);
    platform::Value collectPush(std::int64_t userId, const platform::Value& params);

    // The token of a link of ours, or empty for any other text.
    static std::string tokenOf(const std::string& url);

private:
    struct Offer {
        std::string rewards, title, message;
    };
    bool pay(std::int64_t userId, const platform::Value& rewards);

    Database& db_;
    PlayerStore& players_;
};

}  // namespace backend
