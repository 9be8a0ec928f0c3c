#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

namespace platform {

// Named entries kept in insertion order. Most maps hold a few entries and are searched in order;
// one that grows to kIndexedFrom entries gets a hash index for lookup.
class PropertyMap {
public:
    static constexpr std::size_t kIndexedFrom = 32;

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    void set(std::string key, Value value);
    bool remove(std::string_view key);
    std::vector<std::string> keys() const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }
    void clear();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Where the key's entry is; entries_.size() when there is none.
    std::size_t position(std::string_view key) const;

    std::vector<std::pair<std::string, Value>> entries_;
    // Empty until the map is indexed.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace platform
