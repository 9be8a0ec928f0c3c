#pragma once

#include <array>
#include <string_view>

namespace rules {

// The reward types as the game and the back end number them ({type: quantity} objects of
// rewards), and the ones a device reward (a launch link, a push notification) may pay.
class RewardTypes {
public:
    static constexpr const char* CHIPS = "1";
    static constexpr const char* COINS = "2";
    static constexpr const char* BOOSTERS = "3";
    static constexpr const char* KEYS = "4";
    static constexpr const char* LOGIN_BONUS = "5";
    static constexpr const char* COLLECTION_BONUS = "6";
    static constexpr const char* XP = "7";
    static constexpr const char* MYSTERY = "8";

    // The goods a device reward pays, in the order they are listed.
    static constexpr std::array<const char*, 5> DEVICE = {CHIPS, COINS, BOOSTERS, KEYS, XP};

    static bool isDeviceReward(std::string_view type);
};

}  // namespace rules
