#pragma once

#include <string>
#include <vector>

#include "platform/net/amf/AmfDecodeLimits.h"
#include "platform/value/Value.h"

namespace platform::net {

// The named (associative) entries of arrays, shared by both encodings.
class AmfNamedEntries {
public:
    // The keys of an array's named part, in insertion order.
    static std::vector<std::string> keys(const Value& array);
    // Sets a named entry; an index key may grow the dense part, which is charged to the limits.
    static void set(const Value& array, std::string key, Value value, AmfDecodeLimits& limits);
};

}  // namespace platform::net
