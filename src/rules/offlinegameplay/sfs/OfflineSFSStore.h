#pragma once

#include "platform/value/Value.h"

namespace bingo {

// A named local key/value store as the local game server uses it: the live data object, a
// write to the device, emptying and closing.
class OfflineSFSStore {
public:
    virtual ~OfflineSFSStore() = default;
    // The live key/value object (an empty object once closed).
    virtual platform::Value data() = 0;
    virtual bool flush() = 0;
    virtual bool clearAll() = 0;
    virtual void close() = 0;
};

}  // namespace bingo
