#pragma once

#include <exception>
#include <string>
#include <utility>

namespace core::Guard {

// Runs a body that looks up parts, plays art or calls listeners, so that what it throws stops at
// the component's edge: the failure is written with the file and line of the guarded call and the
// caller goes on. Both answer whether the body ran through.
//
// The call site comes from __builtin_FILE and __builtin_LINE as default arguments, which name the
// caller's place; std::source_location would do the same, but the clang of the tidy tools cannot
// build the standard library's one.

// "src/core/view/ViewPort.cpp:40: std::out_of_range: no part named bg", the path from the
// source tree's root.
std::string describe(const std::exception& error, const char* file, int line);
void logFailure(const std::exception& error, const char* file, int line);
void reportFailure(const std::exception& error, const char* file, int line);

// A failure is one log line.
template <typename Body>
bool logged(Body&& body, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        logFailure(error, file, line);
        return false;
    }
}

// A failure is an error report (Log::logError: the log line, the error record, GameEvent.logError).
template <typename Body>
bool reported(Body&& body, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        reportFailure(error, file, line);
        return false;
    }
}

}  // namespace core::Guard
