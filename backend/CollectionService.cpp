/*
 * Keeps each player's collected items by room and turns them into level claims, cone and kind
 * rewards, shop purchases and resets, judged against the settings that loadSettings() parsed. The
 * player's operations follow one course: open a writing unit, load the row, join it with the
 * settings in a Ladder, check, change the loaded copy, pay what is due, store and commit. They
 * refuse until settings are loaded. changeItems(), clearAll() and addItems() open no unit and rely
 * on the caller's. The text in extra_data means something different from room to room: a chip pot,
 * claims per kind, or a drawn order or target.
 */
#include "backend/CollectionService.h"

#include "rules/special/PrinceRoomRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <numeric>

#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"
#include "rules/classes/gamesettings/SettingsXML.h"
#include "rules/models/player/collection/CollectionRules.h"
#include "rules/special/GiftConveyorRules.h"
#include "rules/special/NutRoomRules.h"
#include "rules/special/PhotoRoomRules.h"
#include "rules/special/XmasRoomRules.h"

namespace backend {

using platform::Value;

namespace {

// The room whose collection pays the chips its extra data holds.
constexpr const char* kExtraChipsRoom = "26";
// The ice-cream room's collection items: the scoops the rounds win and the cones finished.
constexpr const char* kScoopsItem = "1";
constexpr const char* kConesItem = "2";

// The settings document read as the client reads it, defaults and JSON fields applied.
class LadderSettings : public core::SettingsXML {
public:
    explicit LadderSettings(const platform::xml::XmlDocument& document) { parseSettingsXML(document); }
};

// A room's ladder joined with the stored record, judged by the rules the client's collection
// models show.
struct Ladder {
    Ladder(const std::string& roomId, const Value& settingsRoom, const Value& record) {
        // A room without a collection leaves the other members at their defaults, so users of a
        // Ladder test available before they rely on them.
        available = bingo::CollectionRules::available(settingsRoom);
        if (!available) return;
        definition = bingo::CollectionRules::definitionOf(settingsRoom);
        maxLevel = bingo::CollectionRules::levelCount(definition);
        claimedLevel = record.get("mst_count").toInt();
        // The level being worked on is the one after the last claimed, but never past the top.
        // With 5 levels and 2 claimed it is 3; with all 5 claimed it stays 5, so currentLevel
        // alone does not tell whether the top is still open. Without levels it is 0.
        currentLevel = std::min(claimedLevel + 1, maxLevel);
        const Value map = definition.get("itm_map");
        itemsMap = map.isObject() ? map : Value::object();
        itemIds = itemsMap.keys();
        // counts runs parallel to itemIds: countsOf() below finds an item's position in the one
        // and reads the other at the same place.
        counts = bingo::CollectionRules::countsOf(roomId, itemIds, itemsMap, record);
        mastLevel = bingo::CollectionRules::ladderLevel(definition.get("mast_level"));
        resetLevel = bingo::CollectionRules::ladderLevel(definition.get("rset_level"));
    }
    // Both levels must be given, -1 standing for none, and the reset must lead to a lower level
    // than mast_level.
    bool isReset() const { return mastLevel > -1 && resetLevel > -1 && resetLevel < mastLevel; }
    bingo::CollectionRules::Level level(int k) const {
        return bingo::CollectionRules::levelOf(definition.get("itm_info"),
                                               definition.get("level_info").get(std::to_string(k)), itemsMap);
    }
    // The player's count of each item of the level; -1 for an item the room's map does not know.
    std::vector<int> countsOf(const bingo::CollectionRules::Level& level) const {
        std::vector<int> out;
        for (const auto& item : level.items) {
            const auto at = std::find(itemIds.begin(), itemIds.end(), item.id);
            out.push_back(at == itemIds.end() ? -1 : counts[static_cast<std::size_t>(at - itemIds.begin())]);
        }
        return out;
    }

    bool available = false;
    Value definition;
    Value itemsMap = Value::object();
    std::vector<std::string> itemIds;
    std::vector<int> counts;
    int maxLevel = 0;
    int claimedLevel = 0;
    int currentLevel = 0;
    int mastLevel = -1;
    int resetLevel = -1;
};

// The gift shop's catalogue: collection level 1's "store_info"; null for a room without a shop.
Value storeInfoOf(const Ladder& ladder) {
    const Value info = ladder.definition.get("level_info").get("1").get("store_info");
    return info.isObject() ? info : Value(nullptr);
}

// The nut room's claims per kind as the record keeps them; zeros when it keeps none.
std::vector<int> kindClaims(const std::optional<std::string>& extra) {
    // The result has KINDS entries whatever the record holds, so kind - 1 is a valid index for the
    // kinds 1 to KINDS. A list of another length is dropped whole, not padded, and a negative
    // count is raised to 0.
    std::vector<int> out(bingo::NutRoomRules::KINDS, 0);
    const Value list = extra ? platform::Json::parseOr(*extra, Value(nullptr)) : Value(nullptr);
    if (!list.isArray() || list.length() != out.size()) return out;
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = std::max(0, static_cast<int>(list.at(k).toInt()));
    return out;
}

// saveExtra() compares this text with the client's list, so both have to be written by the same
// stringify() to match.
std::string claimsText(const std::vector<int>& claims) {
    Value list = Value::array();
    for (int c : claims)
        list.push(c);
    return platform::Json::stringify(list);
}

// A refusal of a player's call, logged once with its reason where it is decided.
void logRefusal(const char* api, std::int64_t playerId, const std::string& roomId, const std::string& why) {
    std::clog << "[CollectionService] " << api << " of player " << playerId << " in room " << roomId
              << " refused: " << why << '\n';
}

// The chips a pot pays: its number rounded up, none for a pot that is no positive number, and at
// most what a count holds.
std::int64_t potChips(double pot) {
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // An infinite pot pays nothing, just like NaN, zero or a negative one. A pot of 12.3 pays 13
    // and one of 0.4 pays 1.
    if (!std::isfinite(pot) || pot <= 0) return 0;
    // The limit as a double rounds up to 2^63, one more than an int64 holds. The test must
    // therefore be >= and come before the cast, which would overflow at that value.
    return std::ceil(pot) >= kMax ? std::numeric_limits<std::int64_t>::max()
                                  : static_cast<std::int64_t>(std::ceil(pot));
}

// A gift's price as the catalogue must give it: a whole number of the shop's money above 0.
bool validPrice(const Value& entry) {
    // A price written as text is accepted if it reads as a number. The upper limit keeps it within
    // the int in which shop() holds it.
    if (!entry.isNumber() && !entry.isString()) return false;
    const double n = entry.toNumber();
    return std::isfinite(n) && n == std::floor(n) && n > 0 && n <= 1e9;
}

// A currency the reward does not name gives 0, so credit() can use one UPDATE for every reward and
// leave the other columns unchanged.
std::int64_t counter(const Value& rewards, const char* type) {
    const Value v = rewards.get(type);
    return v.isNullish() ? 0 : v.toInt64();
}

}  // namespace

CollectionService::CollectionService(Database& db) : db_(db) {}
CollectionService::~CollectionService() = default;

// One row a player and room: mst_count is the last level claimed, items a JSON object from item id
// to count, and extra_data a text whose form depends on the room.
bool CollectionService::createTables() {
    auto unit = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS collections ("
                       " player_id INTEGER NOT NULL, room_id TEXT NOT NULL, mst_count INTEGER NOT NULL DEFAULT 0,"
                       " items TEXT NOT NULL DEFAULT '{}', extra_data TEXT,"
                       " PRIMARY KEY (player_id, room_id))");
}

// The new document replaces the old only after it has parsed. On a failure settings_ stays as it
// was, so settings loaded earlier remain in force.
bool CollectionService::loadSettings(std::string_view xml) {
    auto document = platform::xml::XmlDocument::parse(std::string(xml));
    if (!document) return false;
    settings_ = std::make_unique<LadderSettings>(*document);
    return true;
}

// A player without a row gets a fresh Stored, and nothing is written until store() is called.
// Items that are no JSON object are read as an empty one, so the callers can set counts without
// checking the type.
CollectionService::Stored CollectionService::load(std::int64_t playerId, const std::string& roomId) {
    Stored stored;
    Database::Statement row(db_, "SELECT mst_count, items, extra_data FROM collections"
                                 " WHERE player_id = ?1 AND room_id = ?2");
    row.bind(1, playerId).bind(2, roomId);
    if (row.step()) {
        stored.claimed = static_cast<int>(row.integer(0));
        stored.items = platform::Json::parseOr(row.text(1), Value::object());
        if (!stored.items.isObject()) stored.items = Value::object();
        // An empty text means no extra data, the counterpart of store(), which writes an empty
        // string when there is none.
        const std::string extra = row.text(2);
        if (!extra.empty()) stored.extra = extra;
    }
    return stored;
}

// Replaces the whole row, so a caller has to start from what load() gave it in the same unit;
// fields it did not load would be lost. Only clearAll() overwrites the row without loading it.
bool CollectionService::store(std::int64_t playerId, const std::string& roomId, const Stored& stored) {
    Database::Statement write(db_, "INSERT INTO collections (player_id, room_id, mst_count, items, extra_data)"
                                   " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (player_id, room_id) DO UPDATE SET"
                                   " mst_count = ?3, items = ?4, extra_data = ?5");
    write.bind(1, playerId)
        .bind(2, roomId)
        .bind(3, static_cast<std::int64_t>(stored.claimed))
        .bind(4, platform::Json::stringify(stored.items))
        .bind(5, stored.extra.value_or(std::string()));
    return write.run();
}

// The prince room's top-level target the record holds, when it holds one the level allows.
static std::optional<int> heldTarget(const Ladder& ladder, const std::optional<std::string>& extra, int required,
                                     int start) {
    // Only a list of exactly one number can be a target, and it must pass the same rule that
    // saveExtra() applies to a top-level list. A longer list left from a lower level therefore
    // reads as no target, and saveExtra() draws one.
    const Value list = extra ? platform::Json::parseOr(*extra, Value(nullptr)) : Value(nullptr);
    if (!list.isArray() || list.length() != 1 || !list.at(0).isNumber()) return std::nullopt;
    const int target = static_cast<int>(list.at(0).toInt());
    if (!bingo::PrinceRoomRules::judgeSavedList(ladder.maxLevel, ladder.maxLevel, {target}, required, start).empty())
        return std::nullopt;
    return target;
}

// The prince room's top level opens its claim once the count reaches the hidden target it keeps.
static bool hiddenTargetReached(bool keepsDrawnLists, int start, const Ladder& ladder,
                                const std::optional<std::string>& extra, const std::vector<int>& counts) {
    // Applies only at the top level of a room that keeps drawn lists, and looks only at the
    // level's first item. Without a held target this is false, and claim() is left with its two
    // other tests.
    if (!keepsDrawnLists || ladder.currentLevel != ladder.maxLevel || counts.empty()) return false;
    const auto level = ladder.level(ladder.maxLevel);
    const auto target = heldTarget(ladder, extra, level.items.empty() ? 0 : level.items.front().required, start);
    return target && counts.front() >= *target;
}

// Books a reward on the player's row, the keys "1", "2", "3", "4" and "7" being chips, coins,
// boosters, keys and experience. It opens no unit: the caller pairs it with store() so that both
// succeed or are rolled back.
bool CollectionService::credit(std::int64_t playerId, const Value& rewards) {
    // The chips stop at the most a count holds rather than wrap.
    Database::Statement pay(db_, "UPDATE players SET chips = chips + MIN(?1, 9223372036854775807 - chips),"
                                 " coins = coins + ?2, boosters = boosters + ?3, keys = keys + ?4, xp = xp + ?5"
                                 " WHERE id = ?6");
    // The first value meets the MIN in the statement: a player 10 chips below the maximum who wins
    // 25 gets 10.
    pay.bind(1, counter(rewards, "1"))
        .bind(2, counter(rewards, "2"))
        .bind(3, counter(rewards, "3"))
        .bind(4, counter(rewards, "4"))
        .bind(5, counter(rewards, "7"))
        .bind(6, playerId);
    return pay.run();
}

// The room is known by its config asset, not by its id, so every room with that asset follows the
// prince room's rules for its extra data.
bool CollectionService::keepsDrawnLists(const std::string& roomId) const {
    return settingsRoom(roomId).get("config").toString() == bingo::PrinceRoomRules::CONFIG_ASSET;
}

// For such a room extra_data is the list of claims per kind. completeSubItem() counts it up,
// reset() zeroes it, and saveExtra() accepts only an unchanged copy from the client.
bool CollectionService::keepsKindClaims(const std::string& roomId) const {
    return settingsRoom(roomId).get("config").toString() == bingo::NutRoomRules::CONFIG_ASSET;
}

int CollectionService::drawStart(const std::string& roomId) const {
    Value info = settingsRoom(roomId).get("sfs_infs").get("sfs_inf");
    // sfs_inf may be one entry or a map of several. If it has no sfs_id of its own, it is taken
    // for a map and its first entry is used.
    if (info.isObject() && !info.has("sfs_id") && !info.keys().empty()) info = info.get(info.keys().front());
    const Value extra = platform::Json::parseOr(info.get("extra").toString(), Value::object());
    // The entry's extra is JSON text. If start_num is missing or not a number, 0 is handed to
    // startNumber(), which has the final say on the value.
    return bingo::PrinceRoomRules::startNumber(extra.get("start_num").isNumber() ? extra.get("start_num").toInt() : 0);
}

// Gives the collection's definition only for a room whose has_coll is "1", and null otherwise. As
// with sfs_inf, a cinfo without an itm_map of its own is taken for a map, and its first entry is
// used.
Value CollectionService::collectionOf(const std::string& roomId) const {
    const Value room = settings_ ? settings_->getSettings("rooms", "room", roomId) : Value(nullptr);
    if (room.get("has_coll").toString() != "1") return Value(nullptr);
    Value cinfo = room.get("cinfos").get("cinfo");
    if (cinfo.isObject() && !cinfo.has("itm_map") && !cinfo.keys().empty()) cinfo = cinfo.get(cinfo.keys().front());
    return cinfo.isObject() ? cinfo : Value(nullptr);
}

Value CollectionService::itemsMapOf(const std::string& roomId) const {
    const Value map = collectionOf(roomId).get("itm_map");
    return map.isObject() ? map : Value::object();
}

// Builds the record in the form the collection rules and the client read: counts stand under the
// names the room's itm_map gives to the item ids. An id the map does not know appears under a
// made-up name, so a stored item 9 becomes itm_9.
Value CollectionService::recordOf(const std::string& roomId, const Stored& stored) const {
    Value record = Value::object();
    record.set("room_id", roomId);
    record.set("mst_count", stored.claimed);
    const Value itemsMap = itemsMapOf(roomId);
    for (const auto& id : stored.items.keys()) {
        const Value key = itemsMap.get(id);
        record.set(key.isNullish() ? "itm_" + id : key.toString(), stored.items.get(id).toInt());
    }
    if (stored.extra) record.set("extra_data", *stored.extra);
    return record;
}

Value CollectionService::records(std::int64_t playerId) {
    Value list = Value::array();
    // The lock covers the list of rooms and every load after it, so the records come from one
    // state of the table.
    auto unit = db_.lock();
    Database::Statement rooms(db_, "SELECT room_id FROM collections WHERE player_id = ?1 ORDER BY room_id");
    rooms.bind(1, playerId);
    std::vector<std::string> ids;
    while (rooms.step())
        ids.push_back(rooms.text(0));
    for (const auto& id : ids)
        list.push(recordOf(id, load(playerId, id)));
    return list;
}

Value CollectionService::settingsRoom(const std::string& roomId) const {
    return settings_ ? settings_->getSettings("rooms", "room", roomId) : Value(nullptr);
}

// Empty until settings are loaded, in which case CarnivalService::soloBingo() sends no
// configurations and no games.
std::vector<std::string> CollectionService::roomIds() const {
    const Value rooms = settings_ ? settings_->getSettings("rooms", "room") : Value(nullptr);
    return rooms.isObject() ? rooms.keys() : std::vector<std::string>{};
}

// The keys are the plain item ids as stored, not the names recordOf() translates them to.
Value CollectionService::itemCounts(std::int64_t playerId, const std::string& roomId) {
    auto unit = db_.lock();
    return load(playerId, roomId).items;
}

std::optional<std::string> CollectionService::extraData(std::int64_t playerId, const std::string& roomId) {
    auto unit = db_.lock();
    return load(playerId, roomId).extra;
}

// For the server's own bookings: it does not look at the settings, so an id outside the room's map
// is kept too, unlike in addItems(). The caller's writing unit must cover the load and the store,
// or a change made in between would be overwritten.
bool CollectionService::changeItems(std::int64_t playerId, const std::string& roomId, const Value& deltas,
                                    double addToExtra) {
    Stored stored = load(playerId, roomId);
    // A count stops at 0: 3 items and a delta of -5 leave 0, not -2.
    for (const auto& id : deltas.keys())
        stored.items.set(id, std::max(0, stored.items.get(id).toInt() + deltas.get(id).toInt()));
    if (addToExtra != 0) {
        // Extra data that does not begin with a number counts as 0, and so does an infinite or NaN
        // one, so a bad text cannot spoil the sums that follow.
        const double old = stored.extra ? std::strtod(stored.extra->c_str(), nullptr) : 0.0;
        const double sum = (std::isfinite(old) ? old : 0.0) + addToExtra;
        char text[32];
        // Ten significant digits hide the small errors of binary fractions: 0.1 + 0.2 is stored as
        // 0.3. The text is short enough for the buffer even with sign and exponent.
        std::snprintf(text, sizeof text, "%.10g", sum);
        stored.extra = text;
    }
    return store(playerId, roomId, stored);
}

// A fresh Stored overwrites the row, so the claimed level goes back together with the items. The
// extra data becomes "0", the same empty pot that claim() leaves behind after paying.
bool CollectionService::clearAll(std::int64_t playerId, const std::string& roomId) {
    Stored stored;
    stored.extra = "0";
    return store(playerId, roomId, stored);
}

bool CollectionService::addItems(std::int64_t playerId, const std::string& roomId, const Value& items) {
    // A true result means that nothing failed, not that something was stored: an empty win
    // succeeds, and so does a call made before settings are loaded.
    if (!items.isObject() || items.keys().empty() || !settings_) return true;
    // Only the items of the room's own collection are kept.
    const Value itemsMap = itemsMapOf(roomId);
    Stored stored = load(playerId, roomId);
    bool changed = false;
    for (const auto& id : items.keys()) {
        const int won = items.get(id).toInt();
        // A win of zero or less is skipped, so this method can only raise counts.
        if (won <= 0 || !itemsMap.has(id)) continue;
        stored.items.set(id, stored.items.get(id).toInt() + won);
        changed = true;
    }
    // If no item was taken the row is not written, and a player without one does not get an empty
    // one.
    return !changed || store(playerId, roomId, stored);
}

std::optional<Value> CollectionService::claim(std::int64_t playerId, const std::string& roomId, int level,
                                              std::string* reason) {
    // Every refusal goes through here, so the log and the caller's reason say the same. Returning
    // after it without a commit leaves the stored row untouched.
    auto fail = [&](const char* why) -> std::optional<Value> {
        logRefusal("Collections.comColl", playerId, roomId, why);
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    // The unit opens before the row is read, so that two claims of one level cannot both find it
    // unclaimed.
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId), recordOf(roomId, stored));
    if (!ladder.available) return fail("the room has no collection");
    // The client names the level it believes it is claiming, and anything but the current one is
    // refused. The test for less than 1 covers a collection without levels, where currentLevel is
    // 0.
    if (ladder.currentLevel < 1 || ladder.currentLevel != level) return fail("not the current level");
    // Needed at the top level, where currentLevel stops rising: with 5 levels and all 5 claimed,
    // level 5 passes the check above and would be paid again without this one.
    if (ladder.claimedLevel >= level) return fail("the level is already claimed");
    const auto current = ladder.level(level);
    const auto counts = ladder.countsOf(current);
    // Any one of three ways opens the claim: all items complete, the mandatory ones reached, or
    // the prince room's hidden target met. The last is asked only if the first two fail.
    if (!bingo::CollectionRules::completed(current, counts) &&
        !bingo::CollectionRules::mandatoryReached(current, counts) &&
        !hiddenTargetReached(keepsDrawnLists(roomId), drawStart(roomId), ladder, stored.extra, counts))
        return fail("the level is not complete");

    Value rewards = current.rewards.isObject() ? current.rewards : Value::object();
    // This room pays its pot in place of the level's configured reward. The pot is set to zero in
    // the same unit as the payment, so it cannot be paid twice.
    if (roomId == kExtraChipsRoom) {
        rewards = Value::object();
        rewards.set("1", potChips(stored.extra ? std::strtod(stored.extra->c_str(), nullptr) : 0.0));
        stored.extra = "0";
    }
    stored.claimed = level;
    // At the top level the items stay, so the finished collection can still be shown. Below it
    // they are emptied only if the level asks for it; otherwise the counts carry over to the next
    // level.
    if (level < ladder.maxLevel && current.resetOnLevelUp) stored.items = Value::object();

    // Payment and record stand or fall together: if the row cannot be stored, the rollback also
    // takes back what credit() booked.
    if (!credit(playerId, rewards) || !store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    if (!unit.commit()) return fail("not saved");
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("level", level);
    answer.set("rwd_info", rewards);
    return answer;
}

// Pays the next ice-cream cone of the room. The cone sizes and rewards are those of level 1 for
// every level, while the current level only limits how many cones can be finished.
std::optional<Value> CollectionService::completeCone(std::int64_t playerId, const std::string& roomId, int coneNum,
                                                     std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<Value> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId), recordOf(roomId, stored));
    if (!ladder.available) return fail("the room has no collection");
    const Value first = ladder.definition.get("level_info").get("1");
    std::vector<int> sizes;
    for (const auto& v : first.get("sublvl_info").elements())
        sizes.push_back(v.isNumber() ? v.toInt() : 0);
    // One size below 1, or an entry that is no number and was read as 0, makes the whole list
    // unusable, since the sums below would then ask for too few scoops.
    if (sizes.empty() || std::any_of(sizes.begin(), sizes.end(), [](int size) { return size < 1; }))
        return fail("the collection has no cones");
    // The current level's requirement for the cones item is the limit, cut to the number of sizes
    // known. If the level does not ask for cones the limit stays 0, and every cone is refused.
    int cones = 0;
    for (const auto& item : ladder.level(ladder.currentLevel).items)
        if (item.id == kConesItem) cones = item.required;
    cones = std::min(cones, static_cast<int>(sizes.size()));
    const int finished = stored.items.get(kConesItem).toInt();
    // Cones are finished strictly in order, so a call sent twice is refused the second time
    // instead of being paid again.
    if (coneNum != finished + 1) return fail("not the next cone");
    if (coneNum > cones) return fail("every cone of the level is finished");
    // Scoops are not used up by a cone, so the need is the sum of all sizes up to this one: with
    // sizes 3, 4 and 5, the second cone needs 7 scoops in total. The check before keeps coneNum
    // within the list.
    const int needed = std::accumulate(sizes.begin(), sizes.begin() + coneNum, 0);
    if (stored.items.get(kScoopsItem).toInt() < needed) return fail("not enough scoops for the cone");
    // The reward is looked up by the cone's size, not its number, so cones of equal size pay the
    // same. With the sizes above, the second cone pays the entry "4". A size without an entry pays
    // nothing, but the cone still counts.
    const Value reward = first.get("sublvl_rwd").get(std::to_string(sizes[static_cast<std::size_t>(coneNum - 1)]));
    const Value rewards = reward.get("rwd_info").isObject() ? reward.get("rwd_info") : Value::object();
    stored.items.set(kConesItem, coneNum);
    if (!credit(playerId, rewards) || !store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    if (!unit.commit()) return fail("not saved");
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("cone_num", coneNum);
    answer.set("rwd_info", rewards);
    return answer;
}

// Trades a number of one kind of nut for that kind's reward, without finishing the level. It can
// be repeated as long as the count suffices.
std::optional<Value> CollectionService::completeSubItem(std::int64_t playerId, const std::string& roomId,
                                                        const std::string& itemId, int level, std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<Value> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    if (!keepsKindClaims(roomId)) return fail("the room pays no kind rewards");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId), recordOf(roomId, stored));
    if (!ladder.available) return fail("the room has no collection");
    if (ladder.currentLevel < 1 || ladder.currentLevel != level) return fail("not the current level");
    const auto current = ladder.level(level);
    const auto known = std::find_if(current.items.begin(), current.items.end(),
                                    [&itemId](const auto& item) { return item.id == itemId; });
    // atoi() gives 0 for a text that is no number, which the range check refuses. The id must also
    // be listed among the level's items, and both checks come before kind serves as an index.
    const int kind = std::atoi(itemId.c_str());
    if (known == current.items.end() || kind < 1 || kind > bingo::NutRoomRules::KINDS)
        return fail("itm_id is no kind of the level");
    const Value info = ladder.definition.get("level_info").get(std::to_string(level));
    const int target = bingo::NutRoomRules::kindTarget(info.get("sublvl_info"));
    const Value reward = info.get("sublvl_rwd").get(itemId).get("rwd_info");
    // Refused before anything changes, so that the player does not give up items for an empty
    // reward.
    if (!reward.isObject() || reward.keys().empty()) return fail("the level has no reward for the kind");
    const int count = stored.items.get(itemId).toInt();
    if (!bingo::NutRoomRules::subClaimAllowed(count, target)) return fail("not enough of the kind");
    auto claims = kindClaims(stored.extra);
    ++claims[static_cast<std::size_t>(kind - 1)];
    // Only the target is deducted and the surplus stays: with 23 collected and a target of 10, 13
    // remain and the kind's claims rise by one.
    stored.items.set(itemId, count - target);
    stored.extra = claimsText(claims);
    if (!credit(playerId, reward) || !store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    if (!unit.commit()) return fail("not saved");
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("itm_id", kind);
    answer.set("level", level);
    answer.set("rwd_info", reward);
    answer.set("count", count - target);
    answer.set("claims", platform::Json::parseOr(*stored.extra, Value::array()));
    return answer;
}

// Sends a finished collection back to its reset level so that it can be collected again. Nothing
// is paid here.
std::optional<Value> CollectionService::reset(std::int64_t playerId, const std::string& roomId, std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<Value> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId), recordOf(roomId, stored));
    if (!ladder.available || !ladder.isReset()) return fail("the collection cannot be reset");
    // The nut room also resets once every kind's reward has been claimed.
    const bool kinds = keepsKindClaims(roomId);
    const auto claims = kindClaims(stored.extra);
    // One claim of each kind is enough, and it opens the reset even while the last level is
    // unclaimed. Other rooms have no such way.
    const bool everyKind = kinds && std::all_of(claims.begin(), claims.end(), [](int c) { return c >= 1; });
    if (ladder.claimedLevel < ladder.maxLevel && !everyKind) return fail("the last level is not claimed");
    // Play goes on at the level after this one: a reset level of 0 makes level 1 the current one
    // again.
    stored.claimed = ladder.resetLevel;
    // The shop's money was earned in rounds and not spent: it stays.
    const int money = storeInfoOf(ladder).isNullish() ? 0 : stored.items.get(bingo::XmasRoomRules::MONEY_ITEM).toInt();
    stored.items = Value::object();
    if (money > 0) stored.items.set(bingo::XmasRoomRules::MONEY_ITEM, money);
    // The claims must start from zero again, or the finished list would allow another reset at
    // once. Other rooms keep their extra data.
    if (kinds) stored.extra = claimsText(std::vector<int>(bingo::NutRoomRules::KINDS, 0));
    if (!store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    if (!unit.commit()) return fail("not saved");
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("mst_count", stored.claimed);
    answer.set("items", stored.items);
    return answer;
}

// Sells a gift for the shop's money, which is itself one of the room's stored items. Price and
// gift are therefore settled in one row, and the player's chips and coins are not touched.
std::optional<Value> CollectionService::shop(std::int64_t playerId, const std::string& roomId,
                                             const std::string& itemId, std::string* reason) {
    using R = bingo::XmasRoomRules;
    auto fail = [&](const std::string& why) -> std::optional<Value> {
        logRefusal("Collections.shop", playerId, roomId, why);
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId), recordOf(roomId, stored));
    if (!ladder.available) return fail("the room has no collection");
    const Value catalogue = storeInfoOf(ladder);
    if (catalogue.isNullish()) return fail("the room has no gift shop");
    // A gift the catalogue prices badly or not at all is not sold, rather than sold for nothing.
    if (R::isGift(itemId) && !validPrice(catalogue.get(itemId))) return fail("the gift has no valid price");
    const int price = R::price(catalogue, itemId);
    const int balance = stored.items.get(R::MONEY_ITEM).toInt();
    // The rule also gets the number of this gift the player already has, and returns the reason
    // for a refusal or an empty text.
    const auto refusal = R::judgeBuy(itemId, balance, price, stored.items.get(itemId).toInt());
    if (!refusal.empty()) return fail(refusal);
    // Set to 1 instead of counted up: a gift is either owned or not.
    stored.items.set(itemId, 1);
    stored.items.set(R::MONEY_ITEM, balance - price);
    if (!store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    if (!unit.commit()) return fail("not saved");
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("itm_id", itemId);
    answer.set("price", price);
    answer.set("items", stored.items);
    return answer;
}

// At least 1 in every case: without settings, without a collection, or for a collection without
// levels, where the ladder itself says 0.
int CollectionService::currentLevel(std::int64_t playerId, const std::string& roomId) {
    if (!settings_) return 1;
    auto unit = db_.lock();
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId),
                        recordOf(roomId, load(playerId, roomId)));
    return ladder.available ? std::max(1, ladder.currentLevel) : 1;
}

// Stores the list of whole numbers a room keeps for the client. The form is checked first without
// the database; then each kind of room applies its own rule to the list inside the writing unit.
std::optional<Value> CollectionService::saveExtra(std::int64_t playerId, const std::string& roomId, const Value& list,
                                                  std::string* reason) {
    auto fail = [&](const std::string& why) -> std::optional<Value> {
        logRefusal("Collections.saveExtra", playerId, roomId, why);
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    // The carnival's extra data is its chips, which only the server's own bookings change.
    if (roomId == kExtraChipsRoom) return fail("the room keeps no list");
    // The list may arrive as an array or as the JSON text of one. Text that does not parse becomes
    // null and is refused as no list.
    const Value entries = list.isString() ? platform::Json::parseOr(list.stringValue(), Value(nullptr)) : list;
    if (!entries.isArray() || entries.length() > MAX_EXTRA_ENTRIES) return fail("extra_data is no short list");
    Value kept = Value::array();
    for (const auto& v : entries.elements()) {
        // An entry that is no number becomes NaN, so the finite test below refuses it together
        // with true NaN and infinity. The limit of 1e9 lets the later casts to int keep the value.
        const double n = v.isNumber() ? v.toNumber() : std::nan("");
        if (!std::isfinite(n) || n != std::floor(n) || std::fabs(n) > 1e9)
            return fail("extra_data holds no whole numbers");
        kept.push(static_cast<std::int64_t>(n));
    }
    // The photo room keeps the player's order of its pictures: each picture once.
    if (settings_->getSettings("rooms", "room", roomId).get("config").toString() ==
            bingo::PhotoRoomRules::CONFIG_ASSET &&
        !bingo::PhotoRoomRules::validOrder(kept))
        return fail("extra_data is no order of the pictures");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    const Ladder ladder(roomId, settings_->getSettings("rooms", "room", roomId), recordOf(roomId, stored));
    if (!ladder.available) return fail("the room has no collection");
    // The client may send back the claims it was given, which changes nothing. Any other list is
    // refused, since a claim counts only when completeSubItem() has paid it.
    if (keepsKindClaims(roomId) && platform::Json::stringify(kept) != claimsText(kindClaims(stored.extra))) {
        unit.rollback();
        return fail("the kinds' claims are kept by the server");
    }
    if (keepsDrawnLists(roomId)) {
        // The order or target the client drew must be one it could draw for the player's level.
        std::vector<int> drawn;
        for (const auto& v : kept.elements())
            drawn.push_back(static_cast<int>(v.toInt()));
        // The first item's requirement at the current level sets the frame for the judgement; a
        // level without items gives 0.
        const auto level = ladder.level(ladder.currentLevel);
        const int required = level.items.empty() ? 0 : level.items.front().required;
        const auto refusal = bingo::PrinceRoomRules::judgeSavedList(ladder.currentLevel, ladder.maxLevel, drawn,
                                                                    required, drawStart(roomId));
        if (!refusal.empty()) {
            unit.rollback();
            return fail(refusal);
        }
        if (ladder.currentLevel == ladder.maxLevel) {
            // The top level's hidden target is the server's own, drawn at the level's first save;
            // the client's draw only asks for it.
            const auto held = heldTarget(ladder, stored.extra, required, drawStart(roomId));
            // Sending the held target back is accepted, which makes a repeated save harmless.
            // Another number is refused, or a client could choose a target it has already reached.
            if (held && platform::Json::stringify(kept) != platform::Json::stringify(Value::array({*held}))) {
                unit.rollback();
                return fail("the hidden target is kept by the server");
            }
            // A target once held is kept, and a new one is drawn only if there is none. What the
            // client sent is replaced in both cases, so its own number never becomes the target.
            const int target = held ? *held : bingo::PrinceRoomRules::hiddenTarget(drawStart(roomId), required, [this] {
                return random_.next();
            });
            kept = Value::array({target});
        }
    }
    if (settingsRoom(roomId).get("config").toString() == bingo::GiftConveyorRules::CONFIG_ASSET) {
        // The tree room keeps the order of the current level's pieces, its last piece last at
        // the top level.
        std::vector<int> drawn;
        for (const auto& v : kept.elements())
            drawn.push_back(static_cast<int>(v.toInt()));
        const auto level = ladder.level(ladder.currentLevel);
        const int required = level.items.empty() ? 0 : level.items.front().required;
        // The last argument tells the rule whether this is the top level, where the last piece has
        // a fixed place.
        const auto refusal =
            bingo::GiftConveyorRules::judgeOrder(drawn, required, ladder.currentLevel == ladder.maxLevel);
        if (!refusal.empty()) {
            unit.rollback();
            return fail(refusal);
        }
    }
    // The new list replaces the old one completely, while the level and the items are stored as
    // they were loaded.
    stored.extra = platform::Json::stringify(kept);
    if (!store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    if (!unit.commit()) return fail("not saved");
    Value answer = Value::object();
    answer.set("room_id", roomId);
    // The client has to take the list from this answer, because at the prince room's top level it
    // can differ from what was sent.
    answer.set("extra_data", *stored.extra);
    return answer;
}

}  // namespace backend
