#pragma once

#include <string>

namespace bingo {

// What the local game server reads of the player, taken fresh whenever it is needed.
struct OfflineSFSPlayerInfo {
    std::string id;
    std::string name;
    std::string netUserId;
    int xp = 0;
    int level = 1;
    int boosters = 0;

    bool isNewPlayer() const { return xp == 1; }
};

}  // namespace bingo
