#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// How a room's collection ladder reads from the settings and the player's record, and when a
// level counts as done: the client's collection models show it, the back end grants by it.
class CollectionRules {
public:
    struct Item {
        std::string id;
        // The player record's key for the item; empty when the room's map has none.
        std::string key;
        int required = 0;
        // -1 when the level shows the required count.
        int display = -1;
    };
    struct Level {
        platform::Value rewards;
        int mandatory = 0;
        bool resetOnLevelUp = true;
        std::vector<Item> items;
    };

    CollectionRules() = delete;

    static bool available(const platform::Value& settingsRoom);
    // The room's collection definition: the first of its "cinfo" records.
    static platform::Value definitionOf(const platform::Value& settingsRoom);
    static int levelCount(const platform::Value& definition);
    // mast_level and rset_level: absent, empty or the number 0 mean none (-1).
    static int ladderLevel(const platform::Value& v);
    // collectionItemInfo: the collection-wide {item id: count}; record: the level record;
    // itemsMap: {item id: record key}.
    static Level levelOf(const platform::Value& collectionItemInfo, const platform::Value& record,
                         const platform::Value& itemsMap);
    // The player's count of each of itemIds from the player's collection record (room "34"
    // keeps its counts in the extra data).
    static std::vector<int> countsOf(const std::string& roomId, const std::vector<std::string>& itemIds,
                                     const platform::Value& itemsMap, const platform::Value& record);
    // userCounts: the player's count of each of the level's items, in order.
    static bool completed(const Level& level, const std::vector<int>& userCounts);
    static bool mandatoryReached(const Level& level, const std::vector<int>& userCounts);
};

}  // namespace bingo
