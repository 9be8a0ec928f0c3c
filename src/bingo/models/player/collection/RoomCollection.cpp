/*
 * Joins a room's ladder of levels from the settings with the player's saved record and moves the
 * player along it. The counts live here, one per item id, and pushCounts copies them into the
 * level items; a method that changes counts or the active level has to end with it. currentLevel_
 * is 1-based while levels_ is 0-based, and claimedLevel_ is the highest level already claimed. A
 * room that is not available keeps an empty ladder.
 */
#include "bingo/models/player/collection/RoomCollection.h"

#include <algorithm>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/Injector.h"
#include "rules/models/player/collection/CollectionRules.h"

namespace bingo {

using platform::Value;

namespace {

// Accepts the decoded value only if it has the wanted shape, a list or a keyed object; otherwise
// the fallback comes back, so the caller can rely on the kind it asked for.
Value decodeOr(const std::string& text, Value fallback, bool wantList) {
    auto parsed = core::JsonHelpers::jsonObject(text);
    if (parsed.isArray() != wantList || !parsed.isContainer()) return fallback;
    return parsed;
}

}  // namespace

void RoomCollection::init(core::nsModelSetter key, const std::string& roomId) {
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto locale = getInjectedInstance<core::LocaleXML>();
    const auto player = getInjectedInstance<BingoPlayer>();
    const auto room = settings ? settings->getRoomById(roomId) : Value(nullptr);
    initFrom(key, roomId, room, locale ? locale->msg(room.get("name_id").toString()) : std::string(),
             player ? player->getData("collections") : Value(),
             settings ? settings->getSettings("patterns", "pattern") : Value(nullptr));
}

std::shared_ptr<CollectionLevel> RoomCollection::createLevel() const {
    // Asks the injector first so that a mapped level class is used, and makes a plain level when
    // there is none.
    const auto in = injector();
    auto level = in ? in->getInstance<CollectionLevel>() : nullptr;
    return level ? level : std::make_shared<CollectionLevel>();
}

void RoomCollection::initFrom(core::nsModelSetter key, const std::string& roomId, const Value& settingsRoom,
                              std::string name, const Value& playerCollections, const Value& settingsPatterns) {
    roomId_ = roomId;
    name_ = std::move(name);
    settingsPatterns_ = settingsPatterns;
    available_ = CollectionRules::available(settingsRoom);
    levels_.clear();
    itemIds_.clear();
    itemCounts_.clear();
    itemsMap_ = Value::object();
    // The lists were emptied above, so after a rebuild as unavailable maxLevel() is 0 and getLevel
    // gives null.
    if (!available_) return;

    const auto definition = CollectionRules::definitionOf(settingsRoom);
    rawData_ = definition.deepCopy();
    if (definition.get("itm_map").isObject()) itemsMap_ = definition.get("itm_map");
    // itemIds_ and itemCounts_ run in parallel: indexOf finds the position in the first and the
    // count is read from the second. Both have to change together.
    itemIds_ = itemsMap_.keys();
    itemCounts_.assign(itemIds_.size(), 0);

    const auto levelInfo = definition.get("level_info");
    const int n = CollectionRules::levelCount(definition);
    levels_.resize(n);

    // Needs the room id, item ids and item map set above, and has to run before the levels are
    // made, because their flags depend on the claimed level.
    readPlayerRecord(playerCollections);
    // With 5 levels, 2 claimed makes level 3 current; 5 claimed keeps level 5 current instead of
    // running past the end.
    currentLevel_ = std::min(claimedLevel_ + 1, n);

    for (int k = 1; k <= n; ++k) {
        auto level = createLevel();
        level->init(key, roomId_, k, definition.get("itm_info"), levelInfo.get(std::to_string(k)), itemsMap_);
        level->setActive(key, k == currentLevel_);
        level->setClaimed(key, claimedLevel_ >= k);
        levels_[k - 1] = std::move(level);
    }
    mastLevel_ = CollectionRules::ladderLevel(definition.get("mast_level"));
    resetLevel_ = CollectionRules::ladderLevel(definition.get("rset_level"));
    // Comes after the active flags are set, since they decide which levels receive the counts.
    pushCounts();
}

void RoomCollection::readPlayerRecord(const Value& playerCollections) {
    // A player without a record for this room starts with nothing claimed and the zero counts that
    // initFrom assigned.
    claimedLevel_ = 0;
    Value record;
    if (playerCollections.isArray())
        for (const auto& r : playerCollections.elements())
            if (r.isObject() && r.get("room_id").toString() == roomId_) {
                record = r;
                break;
            }
    if (!record.isObject()) return;

    claimedLevel_ = record.get("mst_count").toInt();
    const bool hasExtra = record.has("extra_data") && !record.get("extra_data").isNullish();
    const auto extraText = hasExtra ? record.get("extra_data").toString() : std::string();
    itemCounts_ = CollectionRules::countsOf(roomId_, itemIds_, itemsMap_, record);
    if (hasExtra) {
        extraUserData_ = extraText;
        // Every room's saved list comes back, whichever room wrote it.
        extraUserDataAsArray_ = decodeOr(extraText, Value::array(), true);
    }
}

int RoomCollection::indexOf(const std::string& itemId) const {
    const auto it = std::find(itemIds_.begin(), itemIds_.end(), itemId);
    return it == itemIds_.end() ? -1 : static_cast<int>(it - itemIds_.begin());
}

// Copies the shared counts into the level items and refreshes each updated level's cached status.
void RoomCollection::pushCounts() {
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        const auto& level = levels_[k];
        // Only the active level and the last one are updated. With 5 levels and level 2 active,
        // levels 2 and 5 get the counts; a level left behind keeps the counts it had when it was
        // claimed.
        if (!level->active() && k + 1 != levels_.size()) continue;
        for (const auto& item : level->items()) {
            const int i = indexOf(item->id());
            if (i >= 0) item->setUserCount(nsModelSetterKey(), itemCounts_[i]);
        }
        level->updateStatus(nsModelSetterKey());
    }
}

void RoomCollection::zeroCounts() {
    std::fill(itemCounts_.begin(), itemCounts_.end(), 0);
}

void RoomCollection::addItem(core::nsModelSetter, const std::string& itemId, int delta) {
    const int i = indexOf(itemId);
    // An id outside the room's item map is ignored, so nothing is created for it.
    if (i < 0) return;
    itemCounts_[i] += delta;
    pushCounts();
}

int RoomCollection::getItemCount(const std::string& itemId) const {
    const int i = indexOf(itemId);
    return i < 0 ? 0 : itemCounts_[i];
}

std::optional<std::vector<int>> RoomCollection::getPattern(const std::string& itemId) const {
    const double id = Value(itemId).toNumber();
    // Only ids 1 to 14 have a pattern. The condition is written so that an id that is not a number
    // fails it too, as comparisons with NaN are false.
    if (!(id > 0 && id < 15)) return std::nullopt;
    const auto record = settingsPatterns_.get(itemId);
    if (!record.isContainer()) return std::nullopt;
    std::vector<int> cells;
    const auto text = record.get("patterns").toString();
    std::size_t start = 0;
    while (true) {
        // Splits the comma-separated text into cell numbers: "1,7,13" gives three cells. The last
        // piece has no comma after it, which is what ends the loop.
        const auto comma = text.find(',', start);
        cells.push_back(
            Value(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)).toInt());
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return cells;
}

void RoomCollection::setsoloBingoReward(core::nsModelSetter, const std::string& value, bool replace) {
    // Adds as numbers although the value is stored as text: "10" and "5" become "15", not "105".
    // With replace set, or nothing stored yet, the new value is taken as it is.
    if (extraUserData_ && !replace)
        extraUserData_ = Value::numberToString(Value(*extraUserData_).toNumber() + Value(value).toNumber());
    else
        extraUserData_ = value;
    pushCounts();
}

std::shared_ptr<CollectionLevel> RoomCollection::getLevel(int k) const {
    // Levels are counted from 1, so 0 and numbers past the end give null rather than a read
    // outside the list.
    if (k < 1 || k > maxLevel()) return nullptr;
    return levels_[k - 1];
}

void RoomCollection::moveToNextLevel(core::nsModelSetter key) {
    const int c = currentLevel_;
    const int n = maxLevel();
    if (c < 1 || c > n) return;
    const auto& level = levels_[c - 1];
    level->setClaimed(key, true);
    level->setActive(key, false);
    claimedLevel_ = c;
    // Counts are kept when the level does not reset them, so they carry over to the next level. On
    // the last level they are kept as well, since no new level begins.
    if (c < n && level->resetOnLevelUp()) zeroCounts();
    // On the last level the current level stays the same, and the next step switches its active
    // flag back on; the flag therefore has to be cleared before this point, not after.
    currentLevel_ = std::min(c + 1, n);
    levels_[currentLevel_ - 1]->setActive(key, true);
    pushCounts();
}

bool RoomCollection::resetToLevel(int k) {
    const int n = maxLevel();
    // Level k is the last one that stays claimed, so k + 1 has to exist: with 5 levels, 0 to 4 are
    // accepted. An empty ladder accepts nothing.
    if (k < 0 || k > n - 1) {
        log("resetToLevel", k, "is not a level of the ladder of room", roomId_);
        return false;
    }
    currentLevel_ = k + 1;
    claimedLevel_ = k;
    for (int l = k + 1; l <= n; ++l) {
        const auto& level = levels_[l - 1];
        // The items are zeroed directly because pushCounts passes over inactive levels other than
        // the last. For k = 2 of 5, levels 3 to 5 are zeroed and unclaimed, and only level 3
        // becomes active.
        for (const auto& item : level->items())
            item->setUserCount(nsModelSetterKey(), 0);
        level->setActive(nsModelSetterKey(), l == k + 1);
        level->setClaimed(nsModelSetterKey(), false);
    }
    zeroCounts();
    pushCounts();
    return true;
}

void RoomCollection::resetLevelToZero() {
    currentLevel_ = 1;
    claimedLevel_ = 0;
    zeroCounts();
    // Stores the text "0" instead of clearing the value, so a later setsoloBingoReward adds to
    // zero.
    extraUserData_ = std::string(1, '0');
    pushCounts();
}

std::string RoomCollection::toString() const {
    std::string out = "==============================\nRoom Collection: " + roomId_;
    for (const auto& level : levels_) {
        out += '\n';
        out += level->toString();
    }
    return out + "\n==============================";
}

}  // namespace bingo
