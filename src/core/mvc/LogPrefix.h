#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/value/Value.h"

namespace core {

// The log line of a framework object: "[" + its class name + "] - " + the values' texts joined
// by ", " (null and undefined join as empty texts), handed to the log as one argument.
class LogPrefix {
public:
    static std::string line(const std::string& className, const std::vector<platform::Value>& values);
    // The registered or C++ name of a type without its package or namespaces.
    static std::string shortClassName(const std::type_info& type);
};

}  // namespace core
