/*
 * Builds the room's pattern list in two steps. init gathers the settings room, the patterns
 * section and the item keys of the player's collection, and initFrom turns them into Pattern
 * objects. Each room entry is matched to its settings pattern through "pat_id".
 */
#include "bingo/models/room/patterns/PatternsModel.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "platform/mvc/Injector.h"

namespace bingo {

namespace {

// The room's pattern entries arrive as a list, as records keyed by id, or as one record.
std::vector<platform::Value> entriesOf(const platform::Value& list) {
    if (list.isArray()) return list.elements();
    if (!list.isObject()) return {};
    // A "pat_id" at the top level marks a single record: {"pat_id": 3} gives one entry, while
    // {"7": {...}, "9": {...}} gives two.
    if (list.has("pat_id")) return {list};
    std::vector<platform::Value> out;
    for (const auto& key : list.keys())
        out.push_back(list.get(key));
    return out;
}

}  // namespace

void PatternsModel::init(core::nsModelSetter key, const std::string& roomType) {
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto room = settings ? settings->getRoomBySFSId(roomType) : platform::Value(nullptr);
    const auto player = getInjectedInstance<BingoPlayer>();
    const auto collection =
        player && player->collections() ? player->collections()->getRoomCollection(room.get("id").toString()) : nullptr;
    initFrom(key, room, settings ? settings->getSettings("patterns", "pattern") : platform::Value(nullptr),
             collection ? collection->itemsMap() : platform::Value::object());
}

void PatternsModel::initFrom(core::nsModelSetter key, const platform::Value& roomRecord,
                             const platform::Value& patternsSection, const platform::Value& itemsMap) {
    // Each call replaces the earlier list, so setting up another room does not add to it.
    patterns_.clear();
    for (const auto& entry : entriesOf(roomRecord.get("patterns").get("pattern"))) {
        const auto settingsPattern = patternsSection.get(entry.get("pat_id").toString());
        // An entry without a matching settings record is skipped, so an index into patterns() may
        // differ from the entry's place in the room's list.
        if (!settingsPattern.isContainer()) continue;
        const auto in = injector();
        auto pattern = in ? in->getInstance<Pattern>() : nullptr;
        // A plain Pattern is used when there is no injector or it supplies none.
        if (!pattern) pattern = std::make_shared<Pattern>();
        pattern->init(key, entry, settingsPattern, itemsMap);
        patterns_.push_back(std::move(pattern));
    }
}

std::vector<std::vector<int>> PatternsModel::cellsList() const {
    std::vector<std::vector<int>> out;
    out.reserve(patterns_.size());
    for (const auto& p : patterns_)
        out.push_back(p->cells());
    return out;
}

}  // namespace bingo
