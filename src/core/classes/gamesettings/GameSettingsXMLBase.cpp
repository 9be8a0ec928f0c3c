/*
 * Answers lookups over a settings tree that is parsed once and then read by section, record name
 * and id. Initialization also rewrites the asset version records into a map from resource URL to
 * version. The queries for unlocking rooms further need a lobby list, which setLobbies puts into
 * the same tree; until an array is there they log and return nothing.
 */
#include "core/classes/gamesettings/GameSettingsXMLBase.h"

#include <cmath>
#include <limits>

#include "core/utils/Log.h"

namespace core {

using platform::Value;

namespace {

// Null becomes an empty string, and ids are compared as text, so a number 12 and the string "12"
// match.
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

Value sfsEntries(const Value& room) {
    return room.get("sfs_infs").get("sfs_inf");
}

}  // namespace

void GameSettingsXMLBase::initialize(const platform::xml::XmlDocument& document, const std::string& baseUrl) {
    if (initialized_) return;
    // Set before parsing, so a call made after a failed parse does not try again.
    initialized_ = true;
    baseUrl_ = baseUrl;
    parseSettingsXML(document);
    buildVersionTable();
}

// Joins each version record to its asset through ast_id and replaces the records with the
// resulting map. The records are gone afterwards, so this must run once per parsed document.
void GameSettingsXMLBase::buildVersionTable() {
    Value versions = settings_.get("assetversions");
    Value records = versions.get("assetversion");
    if (!records.isContainer()) {
        Log::logError("GameSettingsBase.initialize");
        return;
    }
    Value assets = settings_.get("assets").get("asset");
    Value table = Value::object();
    for (const auto& key : records.keys()) {
        Value record = records.get(key);
        Value asset = assets.get(text(record.get("ast_id")));
        // A record whose asset is unknown has no URL to be filed under and is left out.
        if (!asset.isContainer()) continue;
        // A record with ast_id 7 and version 3, where asset 7 has res_url "a.png", becomes the
        // entry "a.png" = 3. If two records lead to the same URL, the later one stays.
        table.set(text(asset.get("res_url")), record.get("version").toInt());
    }
    versions.set("assetversion", table);
}

Value GameSettingsXMLBase::getRooms() const {
    return getSettings("rooms", "room");
}

Value GameSettingsXMLBase::getRoomById(const std::string& roomId) const {
    return getSettings("rooms", "room", roomId);
}

// A room can carry several server entries, and a match on any of them returns it. The first
// matching room in key order wins; null means no match.
Value GameSettingsXMLBase::getRoomBySFSId(const std::string& sfsId) const {
    Value rooms = getRooms();
    for (const auto& id : rooms.keys()) {
        Value room = rooms.get(id);
        Value entries = sfsEntries(room);
        for (const auto& key : entries.keys()) {
            if (text(entries.get(key).get("sfs_id")) == sfsId) return room;
        }
    }
    return Value(nullptr);
}

// Turns unk_lvl into an int without an out-of-range cast, which would be undefined behaviour. NaN
// and infinities give 0, too large values give the int maximum, and too small ones give -1, which
// the level queries treat as not unlockable. A fraction is cut off, so 4.9 gives 4.
int GameSettingsXMLBase::unlockLevel(const Value& room) {
    double level = Value::stringToNumber(text(room.get("unk_lvl")));
    if (!std::isfinite(level)) return 0;
    if (level > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (level < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(level);
}

std::vector<std::pair<std::string, Value>> GameSettingsXMLBase::availableRooms() const {
    std::vector<std::pair<std::string, Value>> out;
    Value lobbies = settings_.isContainer() ? settings_.get("lobbiesdata") : Value();
    if (!lobbies.isArray()) {
        Log::log(std::string("Error in fetching lobbyroomList in Command class : ") +
                 "no lobby room list has been set");
        return out;
    }
    Value rooms = getRooms();
    for (const auto& id : rooms.keys()) {
        Value room = rooms.get(id);
        Value entries = sfsEntries(room);
        std::string sfsId;
        for (const auto& key : entries.keys())
            sfsId = text(entries.get(key).get("sfs_id"));
        // With no entries sfsId is still empty and could equal a blank lobby id, so the room is
        // dropped before the comparison.
        if (entries.keys().empty()) continue;
        for (const auto& lobby : lobbies.elements()) {
            if (text(lobby) == sfsId) {
                out.emplace_back(id, room);
                // Stops at the first hit, so a lobby id listed twice does not add the room twice.
                break;
            }
        }
    }
    return out;
}

// Picks lobby rooms that open exactly at this level. With unlock levels 3, 5 and 8, level 5 gives
// only the second room, while getNextUnlockingRooms gives only the third.
std::vector<std::string> GameSettingsXMLBase::getUnlockingRooms(int level) const {
    std::vector<std::string> ids;
    for (const auto& [id, room] : availableRooms()) {
        int unlock = unlockLevel(room);
        if (unlock >= 0 && unlock == level) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> GameSettingsXMLBase::getNextUnlockingRooms(int level) const {
    std::vector<std::string> ids;
    for (const auto& [id, room] : availableRooms()) {
        int unlock = unlockLevel(room);
        if (unlock >= 0 && unlock > level) ids.push_back(id);
    }
    return ids;
}

// Looks at all rooms, not just those in the lobby list. The last match in key order wins, not the
// highest level: unlock levels 1, 5 and 3 at level 5 give the third room.
Value GameSettingsXMLBase::getLastUnlockedRoom(int level) const {
    Value last(nullptr);
    Value rooms = getRooms();
    for (const auto& id : rooms.keys()) {
        int unlock = unlockLevel(rooms.get(id));
        if (unlock >= 0 && unlock <= level) last = Value(id);
    }
    return last;
}

Value GameSettingsXMLBase::getAssetById(const std::string& assetId) const {
    return getSettings("assets", "asset", assetId);
}

Value GameSettingsXMLBase::getSound(const std::string& soundId) const {
    return getSettings("sounds", "sound", soundId);
}

// Reads the map made by buildVersionTable; a URL without an integer entry counts as version 1.
int GameSettingsXMLBase::getAssetVersionByUrl(const std::string& resUrl) const {
    Value table = settings_.isContainer() ? settings_.get("assetversions").get("assetversion") : Value();
    Value version = table.get(resUrl);
    return version.isInt() ? version.toInt() : 1;
}

Value GameSettingsXMLBase::getLevel(unsigned level) const {
    return getSettings("levels", "level", std::to_string(level));
}

Value GameSettingsXMLBase::getLevels() const {
    return getSettings("levels", "level");
}

Value GameSettingsXMLBase::getItemById(const std::string& itemId) const {
    return getSettings("items", "item", itemId);
}

Value GameSettingsXMLBase::getItems() const {
    return getSettings("items", "item");
}

Value GameSettingsXMLBase::getItemByType(const std::string& typeId) const {
    Value out = Value::object();
    Value items = getItems();
    for (const auto& id : items.keys()) {
        Value item = items.get(id);
        if (text(item.get("type_id")) == typeId) out.set(id, item);
    }
    return out;
}

Value GameSettingsXMLBase::getViralById(const std::string& viralId) const {
    return getSettings("virality", "viral", viralId);
}

Value GameSettingsXMLBase::getMasterInfo(const std::string& key) const {
    Value v = getSettings("masterinfo", key);
    return v.isNullish() ? Value(nullptr) : Value(v.toString());
}

// NaN marks a missing entry, so callers must test with isnan rather than compare.
double GameSettingsXMLBase::getAppDataNumber(const std::string& key) const {
    Value v = getSettings("masterinfo", key);
    return v.isNullish() ? std::numeric_limits<double>::quiet_NaN() : v.toNumber();
}

void GameSettingsXMLBase::setLobbies(nsModelSetter, Value lobbyRoomIds) {
    // Without a parsed settings tree the list is dropped, so initialize has to come first.
    if (settings_.isContainer()) settings_.set("lobbiesdata", std::move(lobbyRoomIds));
}

}  // namespace core
