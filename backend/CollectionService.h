#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Database.h"
#include "platform/value/Value.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace core {
class SettingsXML;
}  // namespace core

namespace backend {

// The players' room collections, kept by the server: the items the rounds won, the levels
// claimed and the extra data of special rooms. A claim is checked against the stored items and
// the settings' ladder before the level's reward is paid; a reset only follows the last level's
// claim in a collection that can be reset.
class CollectionService {
public:
    explicit CollectionService(Database& db);
    ~CollectionService();

    bool createTables();
    // The settings document the ladders are read from; false when it does not parse.
    bool loadSettings(std::string_view xml);

    // The player data's "collections" list: one record per room with the claimed level count
    // ("mst_count"), one count per item under its record key and the extra data.
    platform::Value records(std::int64_t playerId);
    // Adds won items ({item id: count}) to the player's collection of a settings room. Runs in the
    // caller's unit of work; false on a database error.
    bool addItems(std::int64_t playerId, const std::string& roomId, const platform::Value& items);

    // Claims the current level of the room's collection and pays its reward into the stored
    // counters. The answer holds the room, the level and the reward paid; nullopt with the reason
    // when the level is not the current one, is already claimed or its goal is not met.
    std::optional<platform::Value> claim(std::int64_t playerId, const std::string& roomId, int level,
                                         std::string* reason);
    // Buys a gift of the room's shop ("Collections.shop"): priced from collection level 1's own
    // "store_info", paid from the room's money item and refused when the gift is unknown, already
    // owned or above the stored balance. The answer holds the room, the gift, its price and every
    // stored item count; nullopt with the reason otherwise.
    std::optional<platform::Value> shop(std::int64_t playerId, const std::string& roomId, const std::string& itemId,
                                        std::string* reason);
    // Resets a fully claimed resettable collection to its reset level; a shop's unspent money is
    // kept. The answer holds the room, the claimed level count and the item counts left; nullopt
    // with the reason otherwise.
    std::optional<platform::Value> reset(std::int64_t playerId, const std::string& roomId, std::string* reason);
    // Finishes the next cone of the ice-cream room's collection ("Collections.compCone"): coneNum
    // must be one above the cones the record holds finished, within the level's cones, and the
    // scoops the record holds must fill every cone up to it. The cone's sub-reward (by its size,
    // from the first level's "sublvl_rwd") is paid into the stored counters; the answer holds the
    // room, the cone and the reward; nullopt with the reason otherwise.
    std::optional<platform::Value> completeCone(std::int64_t playerId, const std::string& roomId, int coneNum,
                                                std::string* reason);
    // Pays a kind's own reward in the nut-cracking room's collection ("Collections.compSubItm"):
    // the level must be the current one, the item one of its kinds, and the stored count of it
    // at or above the level's kind target ("sublvl_info" "itm_cnt"); the count goes down by the
    // target, the kind's entry of the claims list (the collection's extra data) up by one and
    // the kind's reward ("sublvl_rwd") is paid into the stored counters. The level is not
    // claimed. The answer holds the room, the item, the level, the reward, the count left and
    // the claims; nullopt with the reason otherwise.
    std::optional<platform::Value> completeSubItem(std::int64_t playerId, const std::string& roomId,
                                                   const std::string& itemId, int level, std::string* reason);
    // Keeps a room's saved list (an order, a hidden target) as the collection's extra data, which
    // every login then returns. Only a room with a collection keeps one, and only a short list of
    // whole numbers; nullopt with the reason otherwise. The prince room's top-level target is
    // drawn here, whatever the client sent, and a later save may not change it; the answer's
    // "extra_data" is the list kept.
    std::optional<platform::Value> saveExtra(std::int64_t playerId, const std::string& roomId,
                                             const platform::Value& list, std::string* reason);

    // The level the player is collecting in the room's collection (1 when it has none).
    int currentLevel(std::int64_t playerId, const std::string& roomId);

    // The settings record of a room (null when there is none) and every room's id.
    platform::Value settingsRoom(const std::string& roomId) const;
    std::vector<std::string> roomIds() const;
    // The room's collection record (its first "cinfo"); null for a room without a collection.
    platform::Value collectionOf(const std::string& roomId) const;
    // The player's stored count of each item of the room ({item id: count}).
    platform::Value itemCounts(std::int64_t playerId, const std::string& roomId);
    // The room's saved list as stored ("extra_data"); none when it keeps none.
    std::optional<std::string> extraData(std::int64_t playerId, const std::string& roomId);
    // Signed changes to the room's item counts, none going below 0, and an amount added to the
    // number its extra data holds (the carnival's pot); runs in the caller's unit of work.
    bool changeItems(std::int64_t playerId, const std::string& roomId, const platform::Value& deltas,
                     double addToExtra = 0);
    // Back to the first level with no items and the extra data "0"; in the caller's unit.
    bool clearAll(std::int64_t playerId, const std::string& roomId);

    // The longest list a room may keep.
    static constexpr std::size_t MAX_EXTRA_ENTRIES = 64;

private:
    struct Stored {
        int claimed = 0;
        platform::Value items = platform::Value::object();
        std::optional<std::string> extra;
    };
    Stored load(std::int64_t playerId, const std::string& roomId);
    // The prince room keeps the bridge order its client draws and the top level's hidden target
    // the server draws; the start of the target's range is its settings' "start_num".
    bool keepsDrawnLists(const std::string& roomId) const;
    // The nut-cracking room, whose claims list only the server's own bookings change.
    bool keepsKindClaims(const std::string& roomId) const;
    int drawStart(const std::string& roomId) const;
    bool store(std::int64_t playerId, const std::string& roomId, const Stored& stored);
    // Pays {reward type: amount} to the player's counters, inside the caller's unit of work.
    bool credit(std::int64_t playerId, const platform::Value& rewards);
    // {item id: record key} of the room's collection; empty for a room without one.
    platform::Value itemsMapOf(const std::string& roomId) const;
    platform::Value recordOf(const std::string& roomId, const Stored& stored) const;

    Database& db_;
    std::unique_ptr<core::SettingsXML> settings_;
    bingo::OfflineSFSRandom random_ = bingo::OfflineSFSRandom::fromSystem();
};

}  // namespace backend
