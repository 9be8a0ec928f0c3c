#pragma once

#include <string>
#include <vector>

namespace bingo {

// What the local game server needs of a room's winning pattern: its cell positions, the
// collection item it wins and that item's player-record key.
struct OfflineSFSPattern {
    std::vector<int> cells;
    int collectionId = 0;
    std::string itemMap;
};

}  // namespace bingo
