#include "backend/CollectionService.h"

#include <cmath>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace backend {

using platform::Value;

namespace {

// The room whose collection pays the chips its extra data holds.
constexpr const char* kExtraChipsRoom = "26";

// The model the client builds, made here from the stored record so that both judge a level alike.
struct ModelKey : core::nsModelSetter::Open {
    static core::nsModelSetter get() { return nsModelSetterKey(); }
};

class ServerCollection : public bingo::RoomCollection {
public:
    void build(const std::string& roomId, const Value& settingsRoom, const Value& record, const Value& patterns) {
        Value list = Value::array();
        list.push(record);
        initFrom(ModelKey::get(), roomId, settingsRoom, std::string(), list, patterns);
    }
    void claimCurrent() { moveToNextLevel(ModelKey::get()); }
};

std::int64_t counter(const Value& rewards, const char* type) {
    const Value v = rewards.get(type);
    return v.isNullish() ? 0 : v.toInt64();
}

}  // namespace

CollectionService::CollectionService(Database& db) : db_(db) {}
CollectionService::~CollectionService() = default;

bool CollectionService::createTables() {
    auto unit = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS collections ("
                       " player_id INTEGER NOT NULL, room_id TEXT NOT NULL, mst_count INTEGER NOT NULL DEFAULT 0,"
                       " items TEXT NOT NULL DEFAULT '{}', extra_data TEXT,"
                       " PRIMARY KEY (player_id, room_id))");
}

bool CollectionService::loadSettings(std::string_view xml) {
    auto document = platform::xml::XmlDocument::parse(std::string(xml));
    if (!document) return false;
    auto settings = std::make_unique<bingo::BingoSettingsXML>();
    settings->initialize(*document, std::string());
    settings_ = std::move(settings);
    return true;
}

CollectionService::Stored CollectionService::load(std::int64_t playerId, const std::string& roomId) {
    Stored stored;
    Database::Statement row(db_, "SELECT mst_count, items, extra_data FROM collections"
                                 " WHERE player_id = ?1 AND room_id = ?2");
    row.bind(1, playerId).bind(2, roomId);
    if (row.step()) {
        stored.claimed = static_cast<int>(row.integer(0));
        stored.items = platform::Json::parseOr(row.text(1), Value::object());
        if (!stored.items.isObject()) stored.items = Value::object();
        const std::string extra = row.text(2);
        if (!extra.empty()) stored.extra = extra;
    }
    return stored;
}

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

Value CollectionService::itemsMapOf(const std::string& roomId) const {
    const Value room = settings_ ? settings_->getRoomById(roomId) : Value(nullptr);
    if (room.get("has_coll").toString() != "1") return Value::object();
    Value cinfo = room.get("cinfos").get("cinfo");
    if (cinfo.isObject() && !cinfo.has("itm_map") && !cinfo.keys().empty()) cinfo = cinfo.get(cinfo.keys().front());
    const Value map = cinfo.get("itm_map");
    return map.isObject() ? map : Value::object();
}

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

bool CollectionService::addItems(std::int64_t playerId, const std::string& roomId, const Value& items) {
    if (!items.isObject() || items.keys().empty() || !settings_) return true;
    // Only the items of the room's own collection are kept.
    const Value itemsMap = itemsMapOf(roomId);
    Stored stored = load(playerId, roomId);
    bool changed = false;
    for (const auto& id : items.keys()) {
        const int won = items.get(id).toInt();
        if (won <= 0 || !itemsMap.has(id)) continue;
        stored.items.set(id, stored.items.get(id).toInt() + won);
        changed = true;
    }
    return !changed || store(playerId, roomId, stored);
}

std::optional<Value> CollectionService::claim(std::int64_t playerId, const std::string& roomId, int level,
                                              std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<Value> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    ServerCollection collection;
    collection.build(roomId, settings_->getRoomById(roomId), recordOf(roomId, stored),
                     settings_->getSettings("patterns", "pattern"));
    if (!collection.available()) return fail("the room has no collection");
    const auto current = collection.currentLevel();
    if (!current || current->level() != level) return fail("not the current level");
    if (current->claimed()) return fail("the level is already claimed");
    if (!current->completed() && !current->mandatoryCountReached()) return fail("the level is not complete");

    Value rewards = current->rewards().isObject() ? current->rewards() : Value::object();
    if (roomId == kExtraChipsRoom) {
        rewards = Value::object();
        const double extra = stored.extra ? std::strtod(stored.extra->c_str(), nullptr) : 0.0;
        rewards.set("1", static_cast<std::int64_t>(std::ceil(std::isfinite(extra) && extra > 0 ? extra : 0.0)));
        stored.extra = "0";
    }
    collection.claimCurrent();
    stored.claimed = collection.claimedLevel();
    if (level < collection.maxLevel() && current->resetOnLevelUp()) stored.items = Value::object();

    Database::Statement pay(db_, "UPDATE players SET chips = chips + ?1, coins = coins + ?2, boosters = boosters + ?3,"
                                 " keys = keys + ?4, xp = xp + ?5 WHERE id = ?6");
    pay.bind(1, counter(rewards, "1"))
        .bind(2, counter(rewards, "2"))
        .bind(3, counter(rewards, "3"))
        .bind(4, counter(rewards, "4"))
        .bind(5, counter(rewards, "7"))
        .bind(6, playerId);
    if (!pay.run() || !store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("level", level);
    answer.set("rwd_info", rewards);
    return answer;
}

std::optional<Value> CollectionService::reset(std::int64_t playerId, const std::string& roomId, std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<Value> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!settings_) return fail("no settings");
    auto unit = db_.writing();
    Stored stored = load(playerId, roomId);
    ServerCollection collection;
    collection.build(roomId, settings_->getRoomById(roomId), recordOf(roomId, stored),
                     settings_->getSettings("patterns", "pattern"));
    if (!collection.available() || !collection.isReset()) return fail("the collection cannot be reset");
    if (collection.claimedLevel() < collection.maxLevel()) return fail("the last level is not claimed");
    stored.claimed = collection.resetLevel();
    stored.items = Value::object();
    if (!store(playerId, roomId, stored)) {
        unit.rollback();
        return fail("not saved");
    }
    Value answer = Value::object();
    answer.set("room_id", roomId);
    answer.set("mst_count", stored.claimed);
    return answer;
}

}  // namespace backend
