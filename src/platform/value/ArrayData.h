#pragma once

#include <vector>

#include "platform/value/PropertyMap.h"

namespace platform {

// Storage of an Array: a dense part and named (associative) entries.
class ArrayData {
public:
    std::vector<Value> dense;
    PropertyMap named;
};

}  // namespace platform
