/*
 * Reads a room's collection ladder out of loosely typed settings and decides whether a player's
 * counts finish a level. definitionOf picks the definition record, levelOf turns one level record
 * into a Level, and countsOf gives the player's counts in the order of the ids it receives.
 * completed and mandatoryReached pair counts with items by index, so those ids must be the ids of
 * level.items in the same order. No state is kept between calls.
 */
#include "rules/models/player/collection/CollectionRules.h"

#include <algorithm>

#include "platform/value/Json.h"
#include "rules/RulesLog.h"

namespace bingo {

using platform::Value;

bool CollectionRules::available(const Value& settingsRoom) {
    return settingsRoom.get("has_coll").toString() == "1" && !settingsRoom.get("cinfos").isNullish();
}

Value CollectionRules::definitionOf(const Value& settingsRoom) {
    Value cinfo = settingsRoom.get("cinfos").get("cinfo");
    // A cinfo that itself holds itm_map or level_info is already a definition; otherwise it is
    // read as a map of definitions and the first key's value is taken.
    if (!cinfo.isObject() || cinfo.has("itm_map") || cinfo.has("level_info")) return cinfo;
    const auto keys = cinfo.keys();
    return keys.empty() ? Value() : cinfo.get(keys.front());
}

int CollectionRules::levelCount(const Value& definition) {
    const auto levelInfo = definition.get("level_info");
    int n = 0;
    // Levels count only while their keys run on from "1" without a gap: keys 1, 2 and 4 give 2.
    while (levelInfo.has(std::to_string(n + 1)))
        ++n;
    return n;
}

int CollectionRules::ladderLevel(const Value& v) {
    return v.toBool() ? v.toInt() : -1;
}

CollectionRules::Level CollectionRules::levelOf(const Value& collectionItemInfo, const Value& record,
                                                const Value& itemsMap) {
    Level level;
    level.rewards = record.get("rwd_info");
    level.mandatory = record.get("man_itm").toInt();
    const int lowest = record.get("itm_cnt").toInt();
    const int display = level.mandatory < 0 ? record.get("disp_itm_cnt").toInt() : -1;
    level.resetOnLevelUp = record.get("no_reset").toInt() != 1;

    // A level without a list of its own (absent or empty) gathers the collection's items.
    const auto own = record.get("itm_info");
    const auto list = own.isObject() && !own.keys().empty() ? own : collectionItemInfo;
    for (const auto& id : list.keys()) {
        const auto key = itemsMap.get(id);
        // itm_cnt is a floor under each item's own count: an item listed with 3 under an itm_cnt
        // of 5 requires 5.
        level.items.push_back(
            {id, key.isNullish() ? std::string() : key.toString(), std::max(list.get(id).toInt(), lowest), display});
    }
    return level;
}

std::vector<int> CollectionRules::countsOf(const std::string& roomId, const std::vector<std::string>& itemIds,
                                           const Value& itemsMap, const Value& record) {
    std::vector<int> counts(itemIds.size(), 0);
    if (!record.isObject()) return counts;
    const bool hasExtra = record.has("extra_data") && !record.get("extra_data").isNullish();
    Value overrides = Value::object();
    if (roomId == "34" && hasExtra) {
        const auto text = record.get("extra_data").toString();
        std::string error;
        const auto parsed = platform::Json::parse(text, &error);
        if (!parsed)
            rules::RulesLog::logError("Utilities.jsonObject, Error in converting jsonString :\"" + text +
                                      "\": ERROR - " + error);
        else if (parsed->isObject())
            overrides = *parsed;
    }
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        const auto key = itemsMap.get(itemIds[i]).toString();
        if (record.has(key)) counts[i] = record.get(key).toInt();
        const int override = overrides.get(key).toInt();
        // An override of 0 keeps the record's count, so the extra data can replace a count but not
        // reset it to 0.
        if (override != 0) counts[i] = override;
    }
    return counts;
}

// A missing count fails the level, while a level without items is completed at once.
bool CollectionRules::completed(const Level& level, const std::vector<int>& userCounts) {
    for (std::size_t i = 0; i < level.items.size(); ++i)
        if (i >= userCounts.size() || userCounts[i] < level.items[i].required) return false;
    return true;
}

bool CollectionRules::mandatoryReached(const Level& level, const std::vector<int>& userCounts) {
    if (level.mandatory > 0) {
        int done = 0;
        for (std::size_t i = 0; i < level.items.size() && i < userCounts.size(); ++i)
            if (userCounts[i] >= level.items[i].required) ++done;
        return done >= level.mandatory;
    }
    // Without a positive mandatory number the counts of all items are pooled against the first
    // item's requirement: counts 4, 3 and 3 reach a requirement of 10. An empty level has no first
    // item to read and is not reached.
    if (level.items.empty()) return false;
    int sum = 0;
    for (int count : userCounts)
        sum += count;
    return sum >= level.items.front().required;
}

}  // namespace bingo
