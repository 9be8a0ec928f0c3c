#pragma once

#include <string>

#include "platform/value/PropertyMap.h"

namespace platform {

// Storage of an Object: its properties and, for typed objects, the class alias.
class ObjectData {
public:
    std::string classAlias;
    PropertyMap properties;
};

}  // namespace platform
