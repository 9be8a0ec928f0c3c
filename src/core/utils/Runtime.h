#pragma once

#include <string>
#include <typeinfo>

#include "platform/value/Value.h"

namespace core::Runtime {

// A number unique in the process.
int getUniqueId();
bool isRunningOnDevice();
// The value's qualified class name, or the plain name of a built-in type ("int", "Array").
std::string getClassName(const platform::Value& value);
bool isObject(const platform::Value& value);
// The readable qualified name of a C++ type ("core::Popup").
std::string typeName(const std::type_info& type);

}  // namespace core::Runtime
