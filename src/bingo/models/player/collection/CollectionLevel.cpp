#include "bingo/models/player/collection/CollectionLevel.h"

#include <algorithm>

namespace bingo {

using platform::Value;

void CollectionLevel::init(core::nsModelSetter key, const std::string& roomId, int level,
                           const Value& collectionItemInfo, const Value& record, const Value& itemsMap) {
    roomId_ = roomId;
    level_ = level;
    record_ = record;
    rewards_ = record.get("rwd_info");
    mandatory_ = record.get("man_itm").toInt();
    const int lowest = record.get("itm_cnt").toInt();
    const int display = mandatory_ < 0 ? record.get("disp_itm_cnt").toInt() : -1;
    resetOnLevelUp_ = record.get("no_reset").toInt() != 1;

    // A level without a list of its own (absent or empty) gathers the collection's items.
    const auto own = record.get("itm_info");
    const auto list = own.isObject() && !own.keys().empty() ? own : collectionItemInfo;
    items_.clear();
    for (const auto& id : list.keys()) {
        const auto key = itemsMap.get(id);
        items_.push_back(std::make_shared<CollectionItem>(id, key.isNullish() ? std::string() : key.toString(),
                                                          std::max(list.get(id).toInt(), lowest), display));
    }
    updateStatus(key);
}

void CollectionLevel::updateStatus(core::nsModelSetter) {
    completedCount_ = static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->completed(); }));
}

int CollectionLevel::mandatoryCount() const {
    if (mandatory_ < 0 && !items_.empty()) return items_.front()->requiredCount();
    return mandatory_;
}

bool CollectionLevel::mandatoryCountReached() const {
    if (mandatory_ > 0) return completedCount_ >= mandatory_;
    if (items_.empty()) return false;
    int sum = 0;
    for (const auto& item : items_)
        sum += item->userCount();
    return sum >= items_.front()->requiredCount();
}

int CollectionLevel::uniqItemsCollected() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->userCount() > 0; }));
}

Value CollectionLevel::objectOrEmpty(const std::string& key) const {
    const auto v = record_.get(key);
    return v.isNullish() ? Value::object() : v;
}

std::string CollectionLevel::toString() const {
    std::string out = "Collection Level{level:" + std::to_string(level_) + ", items: [";
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out += ", ";
        out += items_[i]->toString();
    }
    return out + "]}";
}

}  // namespace bingo
