/*
 * Sends log lines, error reports and id requests to installed handlers, or to simple fallbacks
 * where none is set. The handlers are shared by the whole process. The text helpers build the
 * prefix and the joined values of a line.
 */
#include "core/mvc/FrameworkLog.h"

#include <iostream>

#include "platform/mvc/ClassRegistry.h"

namespace core {

namespace {

struct Handlers {
    FrameworkLog::LineSink line;
    FrameworkLog::ExceptionSink exception;
    FrameworkLog::IdSource id;
};

// The static is created on first use, so logging works even while other global objects are still
// being initialised.
Handlers& handlers() {
    static Handlers h;
    return h;
}

}  // namespace

void FrameworkLog::setLineSink(LineSink sink) { handlers().line = std::move(sink); }
void FrameworkLog::setExceptionSink(ExceptionSink sink) { handlers().exception = std::move(sink); }
void FrameworkLog::setIdSource(IdSource source) { handlers().id = std::move(source); }

void FrameworkLog::line(const std::string& text) {
    if (handlers().line) {
        handlers().line(text);
    } else {
        std::cerr << text << '\n';
    }
}

void FrameworkLog::exception(const std::exception* error) {
    if (handlers().exception) {
        handlers().exception(error);
    } else {
        // The fallback goes through line, so an installed line sink also receives error reports.
        line(error ? std::string("EXCEPTION - ") + error->what() : std::string("EXCEPTION"));
    }
}

// The fallback gives 0, 1, 2 and so on; its counter stands still while a source is installed.
int FrameworkLog::uniqueId() {
    static int counter = 0;
    return handlers().id ? handlers().id() : counter++;
}

std::string FrameworkLog::join(const std::vector<platform::Value>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The separator is added even for null values, so positions stay visible: "a", null, "b"
        // gives "a, , b".
        if (i) text += ", ";
        if (!values[i].isNullish()) text += values[i].toString();
    }
    return text;
}

std::string FrameworkLog::prefixed(const std::string& className, const std::vector<platform::Value>& values) {
    return "[" + className + "] - " + join(values);
}

// A name such as "core::GamePlayer" becomes "GamePlayer"; the 2 skips the colons. A name without
// "::" is returned whole.
std::string FrameworkLog::shortClassName(const std::type_info& type) {
    std::string name = platform::mvc::ClassRegistry::instance().nameOf(type);
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace core
