#pragma once

#include <cstdint>

#include "backend/Player.h"
#include "platform/value/Value.h"

namespace backend {

// The player data that "User.get" answers: user_info with the counters and dates, the level
// range, and the other top-level keys the game reads, with empty gifts, collections and store.
class PlayerRecord {
public:
    static platform::Value build(const Player& player, std::int64_t serverTimeSeconds);
    // The "level_range" record of a level: its experience range and the reward for completing it.
    static platform::Value levelRange(std::int64_t level);
    // The experience a player needs to reach the level.
    static std::int64_t levelStart(std::int64_t level);
    // The experience of the first level step, for the whole back end (100 unless set at start-up).
    static void setLevelStep(std::int64_t step);
    // The reward for completing a level, {type: quantity}.
    static platform::Value levelReward(std::int64_t level);
};

}  // namespace backend
