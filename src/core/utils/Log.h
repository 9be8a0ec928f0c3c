#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/utils/FatalError.h"
#include "platform/value/Value.h"

// The framework's helpers are free functions in one namespace per concern, one header each.
namespace core::Log {

// The one in-memory log of the process and the error reports.

inline constexpr unsigned ERROR_SEVERE_MINOR = 0;
inline constexpr unsigned ERROR_SEVERE_FATAL = 1;
// The log keeps at most this many characters; the oldest lines go first.
inline constexpr std::size_t LOG_CAPACITY = 4 * 1024 * 1024;

void logValues(const std::vector<platform::Value>& values);

// One log line: the local time of day in brackets, a blank and the values' texts joined by
// ", " (absent values join as empty texts).
template <typename... A>
void log(const A&... values) {
    logValues({platform::Value(values)...});
}
const std::string& logTraces();

// Logs the error's text (or the message when no error is given), sends the error record and
// raises GameEvent.logError on the context's bus; a fatal severity then throws FatalError.
void logError(const std::string& message, const platform::Value& error = {}, unsigned severity = ERROR_SEVERE_MINOR);
void logError(const std::string& message, const std::exception& error, unsigned severity = ERROR_SEVERE_MINOR);
void logException(const std::exception& error, bool unused = true);
void logException(const platform::Value& error = {}, bool unused = true);

// Where the joined text of every log line also goes (standard error by default).
void setDebugOutput(std::function<void(const std::string&)> output);
// Writes text to the debug output alone; the log does not get it.
void trace(const std::string& text);

}  // namespace core::Log
