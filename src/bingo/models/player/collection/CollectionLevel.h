/*
 * Describes one step of a room's ladder: its items, its reward and whether it is active or
 * claimed. RoomCollection sets the two flags and writes the item counts, then calls updateStatus
 * so that completed() answers from fresh numbers. The settings record is kept for values that are
 * read straight from it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/player/collection/CollectionItem.h"
#include "platform/value/Value.h"

namespace bingo {

// One level of a room collection: the items to gather and the level's reward.
class CollectionLevel : public BingoModel {
public:
    // collectionItemInfo: the collection-wide {item id: count}; record: the level record;
    // itemsMap: {item id: record key}.
    void init(core::nsModelSetter, const std::string& roomId, int level, const platform::Value& collectionItemInfo,
              const platform::Value& record, const platform::Value& itemsMap);
    // Recounts the complete items; needed after item counts change and before completed() is
    // asked.
    void updateStatus(core::nsModelSetter);
    void setLevel(core::nsModelSetter, int level) { level_ = level; }
    void setActive(core::nsModelSetter, bool active) { active_ = active; }
    void setClaimed(core::nsModelSetter, bool claimed) { claimed_ = claimed; }

    const std::string& roomId() const { return roomId_; }
    int level() const { return level_; }
    bool active() const { return active_; }
    bool claimed() const { return claimed_; }
    const std::vector<std::shared_ptr<CollectionItem>>& items() const { return items_; }
    const platform::Value& rewards() const { return rewards_; }
    bool resetOnLevelUp() const { return resetOnLevelUp_; }
    // Compares the cached number with the list size, so a level without items counts as complete
    // (0 of 0).
    bool completed() const { return completedCount_ == static_cast<int>(items_.size()); }
    int mandatoryCount() const;
    bool mandatoryCountReached() const;
    // Number of different items owned, not the sum: counts 3, 0 and 1 give 2.
    int uniqItemsCollected() const;
    platform::Value subLvlInfo() const { return objectOrEmpty("sublvl_info"); }
    platform::Value subLvlRwd() const { return objectOrEmpty("sublvl_rwd"); }
    platform::Value getData(const std::string& key) const { return record_.get(key); }
    std::string toString() const;

private:
    // Gives an empty object when the record has nothing under the key, so callers can look up
    // fields without a null check.
    platform::Value objectOrEmpty(const std::string& key) const;

    std::string roomId_;
    int level_ = 0;
    platform::Value rewards_;
    platform::Value record_;
    // Negative means that the first item's required count applies; see mandatoryCount.
    int mandatory_ = 0;
    std::vector<std::shared_ptr<CollectionItem>> items_;
    // Written by updateStatus only.
    int completedCount_ = 0;
    bool active_ = true;
    bool claimed_ = false;
    bool resetOnLevelUp_ = true;
};

}  // namespace bingo
