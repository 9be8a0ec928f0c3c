/*
 * Separates an array's named entries from its dense elements and charges decoded entries to the
 * limits.
 */
#include "platform/net/amf/AmfNamedEntries.h"

#include <iterator>
#include <utility>

namespace platform::net {

std::vector<std::string> AmfNamedEntries::keys(const Value& array) {
    std::vector<std::string> all = array.keys();
    // Relies on keys() listing the dense indexes first: with length 2, "0", "1", "name" leaves
    // "name".
    auto dense = static_cast<std::ptrdiff_t>(array.length());
    return std::vector<std::string>(std::make_move_iterator(all.begin() + dense), std::make_move_iterator(all.end()));
}

void AmfNamedEntries::set(const Value& array, std::string key, Value value, AmfDecodeLimits& limits) {
    limits.charge(key.size());
    std::size_t before = array.length();
    array.set(std::move(key), std::move(value));
    // Growth from 2 to 10 elements costs 8 units.
    limits.charge(array.length() - before);
}

}  // namespace platform::net
