#pragma once

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/value/Value.h"

namespace core {

// Where the framework bases send log lines and error reports, and where they take unique ids
// from. The process log installs its own handlers here at start; until then lines go to the
// debug output (standard error) and ids count from 0.
class FrameworkLog {
public:
    using LineSink = std::function<void(const std::string& line)>;
    // Called with the error object, or null for a report without one.
    using ExceptionSink = std::function<void(const std::exception* error)>;
    using IdSource = std::function<int()>;

    static void setLineSink(LineSink sink);
    static void setExceptionSink(ExceptionSink sink);
    static void setIdSource(IdSource source);

    static void line(const std::string& text);
    static void exception(const std::exception* error);
    static int uniqueId();

    // The values' text forms joined by ", "; null and undefined join as empty texts.
    static std::string join(const std::vector<platform::Value>& values);
    // "[" + className + "] - " + the joined values.
    static std::string prefixed(const std::string& className, const std::vector<platform::Value>& values);
    // The registered or C++ name of a type without its package or namespaces.
    static std::string shortClassName(const std::type_info& type);
};

}  // namespace core
