#pragma once

#include <exception>
#include <string>

namespace rules {

// Where the rules report what they skip or cannot read. Without a sink notes are dropped and
// errors go to the standard error stream (the back end); the client hands its own log
// (core::Log) before anything is read.
class RulesLog {
public:
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void log(const std::string& text) = 0;
        virtual void logError(const std::string& message) = 0;
        virtual void logError(const std::string& message, const std::exception& error) = 0;
    };

    RulesLog() = delete;
    // The sink must outlive every later report; null restores the default.
    static void setSink(Sink* sink);

    static void log(const std::string& text);
    static void logError(const std::string& message);
    static void logError(const std::string& message, const std::exception& error);
};

}  // namespace rules
