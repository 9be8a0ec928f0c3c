/*
 * Holds one item's required, displayed and owned counts and answers from them whether the item is
 * complete. The required and displayed numbers are set at construction, while the owned count
 * starts at -1 and is filled in afterwards through setUserCount, which RoomCollection calls when
 * it shares out its counts. Completion is worked out on demand from the current numbers, so the
 * item itself holds no flag that could go stale.
 */
#pragma once

#include <string>

#include "core/ns/nsModelSetter.h"

namespace bingo {

// One item of a collection level: how many are required and how many the player has.
class CollectionItem {
public:
    static constexpr const char* ITEM_ID_1 = "1";
    static constexpr const char* ITEM_ID_2 = "2";
    static constexpr const char* ITEM_ID_3 = "3";
    static constexpr const char* ITEM_ID_4 = "4";
    static constexpr const char* ITEM_ID_5 = "5";
    static constexpr const char* ITEM_ID_6 = "6";
    static constexpr const char* ITEM_ID_7 = "7";
    static constexpr const char* ITEM_ID_8 = "8";
    static constexpr const char* ITEM_ID_9 = "9";
    static constexpr const char* ITEM_ID_10 = "10";
    static constexpr const char* ITEM_ID_11 = "11";
    static constexpr const char* ITEM_ID_12 = "12";
    static constexpr const char* ITEM_ID_13 = "13";
    static constexpr const char* ITEM_ID_14 = "14";
    // Record keys that go with the ids above: "itm_" followed by the id. RoomCollection::getItemId
    // goes the other way by cutting the first four characters, so "itm_12" gives "12"; a prefix of
    // another length would break that.
    static constexpr const char* ITEM_PAT_ID_1 = "itm_1";
    static constexpr const char* ITEM_PAT_ID_2 = "itm_2";
    static constexpr const char* ITEM_PAT_ID_3 = "itm_3";
    static constexpr const char* ITEM_PAT_ID_4 = "itm_4";
    static constexpr const char* ITEM_PAT_ID_5 = "itm_5";
    static constexpr const char* ITEM_PAT_ID_6 = "itm_6";
    static constexpr const char* ITEM_PAT_ID_7 = "itm_7";
    static constexpr const char* ITEM_PAT_ID_8 = "itm_8";
    static constexpr const char* ITEM_PAT_ID_9 = "itm_9";
    static constexpr const char* ITEM_PAT_ID_10 = "itm_10";
    static constexpr const char* ITEM_PAT_ID_11 = "itm_11";
    static constexpr const char* ITEM_PAT_ID_12 = "itm_12";
    static constexpr const char* ITEM_PAT_ID_13 = "itm_13";
    static constexpr const char* ITEM_PAT_ID_14 = "itm_14";

    CollectionItem(std::string id, std::string itemMap, int requiredCount, int displayCount)
        : id_(std::move(id)),
          itemMap_(std::move(itemMap)),
          requiredCount_(requiredCount),
          displayCount_(displayCount) {}

    void setUserCount(core::nsModelSetter, int count) { userCount_ = count; }

    const std::string& id() const { return id_; }
    const std::string& itemMap() const { return itemMap_; }
    int requiredCount() const { return requiredCount_; }
    int userCount() const { return userCount_; }
    // A negative display count means none was given, so the required count is shown. With 5
    // required, -1 shows 5, while 0 counts as given and shows 0.
    int displayCount() const { return displayCount_ > -1 ? displayCount_ : requiredCount_; }
    // Owning more than required still counts as complete.
    bool completed() const { return userCount_ >= requiredCount_; }
    std::string toString() const {
        return "Collection Item:{id:" + id_ + ", itmMap:" + itemMap_ + ", count:" + std::to_string(userCount_) + "}";
    }

private:
    std::string id_;
    std::string itemMap_;
    int requiredCount_;
    // -1 marks a count not yet set. It keeps even an item with 0 required incomplete until
    // setUserCount runs.
    int userCount_ = -1;
    int displayCount_;
};

}  // namespace bingo
