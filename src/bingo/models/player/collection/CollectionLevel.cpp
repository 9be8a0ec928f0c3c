/*
 * Turns a level's settings record into items and rules through CollectionRules, then answers
 * questions about progress from the items' counts. The number of complete items is cached, so
 * whoever changes item counts has to call updateStatus afterwards. The other counts are worked out
 * from the items when asked.
 */
#include "bingo/models/player/collection/CollectionLevel.h"

#include <algorithm>

#include "rules/models/player/collection/CollectionRules.h"

namespace bingo {

using platform::Value;

void CollectionLevel::init(core::nsModelSetter key, const std::string& roomId, int level,
                           const Value& collectionItemInfo, const Value& record, const Value& itemsMap) {
    roomId_ = roomId;
    level_ = level;
    record_ = record;
    const auto rules = CollectionRules::levelOf(collectionItemInfo, record, itemsMap);
    rewards_ = rules.rewards;
    mandatory_ = rules.mandatory;
    resetOnLevelUp_ = rules.resetOnLevelUp;
    // Rebuilding replaces the item objects, so the new ones start at a count of -1 whatever the
    // old ones held.
    items_.clear();
    for (const auto& item : rules.items)
        items_.push_back(std::make_shared<CollectionItem>(item.id, item.key, item.required, item.display));
    // Brings the cached number in line with the new items; without it, completed() would compare
    // the old number with the new list size.
    updateStatus(key);
}

void CollectionLevel::updateStatus(core::nsModelSetter) {
    completedCount_ = static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->completed(); }));
}

int CollectionLevel::mandatoryCount() const {
    // A negative mandatory value stands for the first item's required count: with -1 and a first
    // item needing 3, the answer is 3. Without items the negative value itself is returned.
    if (mandatory_ < 0 && !items_.empty()) return items_.front()->requiredCount();
    return mandatory_;
}

bool CollectionLevel::mandatoryCountReached() const {
    // Rebuilds the rule input from the live items so that the decision stays in CollectionRules.
    // Items and counts are filled in the same loop, which keeps position i in both lists about the
    // same item.
    CollectionRules::Level rules;
    rules.mandatory = mandatory_;
    std::vector<int> counts;
    for (const auto& item : items_) {
        rules.items.push_back({item->id(), item->itemMap(), item->requiredCount(), item->displayCount()});
        counts.push_back(item->userCount());
    }
    return CollectionRules::mandatoryReached(rules, counts);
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
