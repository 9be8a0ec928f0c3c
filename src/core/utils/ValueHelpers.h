#pragma once

#include <cstddef>
#include <string>

#include "platform/value/Value.h"

namespace core::ValueHelpers {

// stringify stops, reports and returns what it has once its text is this long.
inline constexpr std::size_t STRINGIFY_LIMIT = 1024 * 1024;

platform::Value vectorToArr(const platform::Value& list);
platform::Value toArray(const platform::Value& list);
platform::Value cloneObj(const platform::Value& map);
platform::Value clone(const platform::Value& tree);
// The debug dump of a value's members, one per line with its class name.
std::string stringify(const platform::Value& value, unsigned indent = 0, int depthBudget = 5);

}  // namespace core::ValueHelpers
