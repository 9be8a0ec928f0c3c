#pragma once

#include <cstdint>
#include <string>

namespace backend {

// One stored player: the identity, the counters and the dates the player data carries.
struct Player {
    std::int64_t id = 0;
    std::string loginKey;
    std::string netUserId;
    bool consented = false;
    std::string name;
    std::int64_t xp = 0;
    std::int64_t level = 1;
    std::int64_t chips = 0;
    std::int64_t coins = 0;
    std::int64_t boosters = 0;
    std::int64_t keys = 0;
    std::string createdAt;
    std::string updatedAt;
    std::string lastLoggedInAt;
};

}  // namespace backend
