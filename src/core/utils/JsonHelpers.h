#pragma once

#include <string>

#include "platform/value/Value.h"

namespace core::JsonHelpers {

// Malformed text is reported and gives a new empty object.
platform::Value jsonObject(const std::string& text);
std::string jsonString(const platform::Value& value);
// Replaces, through the whole tree, every text member that starts like JSON by its parsed value.
platform::Value jsonDeepConvert(const platform::Value& map);

}  // namespace core::JsonHelpers
