/*
 * Keeps entries in a vector for their order and, once there are enough of them, a hash index from
 * key to vector position. The index is either empty or covers every entry, and set() and remove()
 * must keep both in step. Lookups all go through position().
 */
#include "platform/value/PropertyMap.h"

namespace platform {

std::size_t PropertyMap::position(std::string_view key) const {
    if (index_.empty()) {
        std::size_t at = 0;
        while (at < entries_.size() && entries_[at].first != key)
            ++at;
        return at;
    }
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.size() : it->second;
}

// The pointer refers into the vector, so adding or removing an entry may invalidate it.
const Value* PropertyMap::find(std::string_view key) const {
    const std::size_t at = position(key);
    return at == entries_.size() ? nullptr : &entries_[at].second;
}

Value* PropertyMap::find(std::string_view key) {
    const std::size_t at = position(key);
    return at == entries_.size() ? nullptr : &entries_[at].second;
}

void PropertyMap::set(std::string key, Value value) {
    // Replacing a value keeps the entry's original place in the order.
    if (Value* slot = find(key)) {
        *slot = std::move(value);
        return;
    }
    if (!index_.empty()) {
        // The index copies the key here, before the last line moves it away.
        index_.emplace(key, entries_.size());
    } else if (entries_.size() + 1 == kIndexedFrom) {
        // The 32nd entry triggers this: the 31 present ones are indexed, then the new one.
        for (std::size_t at = 0; at < entries_.size(); ++at)
            index_.emplace(entries_[at].first, at);
        index_.emplace(key, entries_.size());
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

bool PropertyMap::remove(std::string_view key) {
    const std::size_t pos = position(key);
    if (pos == entries_.size()) return false;
    if (!index_.empty()) {
        index_.erase(index_.find(key));
        // Erasing shifts later entries down by one, so their stored positions must follow. The
        // index stays in use even when the map shrinks below the threshold.
        for (auto& [name, slot] : index_) {
            if (slot > pos) --slot;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    return true;
}

std::vector<std::string> PropertyMap::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(entry.first);
    return out;
}

void PropertyMap::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace platform
