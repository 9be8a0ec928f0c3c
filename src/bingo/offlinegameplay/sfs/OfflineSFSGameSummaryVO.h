#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// What the user's cards won in one local round.
class OfflineSFSGameSummaryVO {
public:
    int xp = 0;
    int chips = 0;
    int coins = 0;
    int chest = 0;
    std::vector<int> ranks;
    int userGameId = -1;
    int stateGameId = -1;
    std::vector<int> collItems;
    // Count per player-record item key, in the order the keys were first won.
    std::vector<std::pair<std::string, int>> collItemsMaps;
    int boostersUsed = 0;

    void addItemMap(const std::string& key);
    // The round-rewards message's payload.
    platform::Value getObject() const;
};

}  // namespace bingo
