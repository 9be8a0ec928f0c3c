/*
 * Collects a round's winnings and turns them into the message payload; collItemsMaps and
 * boostersUsed stay out of that payload.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSGameSummaryVO.h"

#include <algorithm>

namespace bingo {

void OfflineSFSGameSummaryVO::addItemMap(const std::string& key) {
    // A linear search over pairs instead of a map, since a map would lose the order in which the
    // keys were first won.
    auto it = std::find_if(collItemsMaps.begin(), collItemsMaps.end(), [&](const auto& e) { return e.first == key; });
    if (it == collItemsMaps.end()) {
        collItemsMaps.emplace_back(key, 1);
    } else {
        ++it->second;
    }
}

platform::Value OfflineSFSGameSummaryVO::getObject() const {
    platform::Value o = platform::Value::object();
    o.set("xp", xp);
    o.set("chips", chips);
    o.set("coins", coins);
    o.set("chest", chest);
    o.set("ur_game_id", userGameId);
    o.set("st_game_id", stateGameId);
    std::string text;
    for (int r : ranks) {
        text += (text.empty() ? "" : ",") + std::to_string(r);
    }
    o.set("ranks", text);
    platform::Value items = platform::Value::object();
    // Repeated ids become counts: {14, 10, 14} gives "14" the value 2 and "10" the value 1.
    for (int id : collItems) {
        const std::string key = std::to_string(id);
        items.set(key, items.get(key).toInt() + 1);
    }
    o.set("coll_itms", items);
    return o;
}

}  // namespace bingo
