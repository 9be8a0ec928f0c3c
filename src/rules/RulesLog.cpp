/*
 * Passes each report to one process-wide sink, reached through current(), which starts as the
 * standard error writer and is replaced by setSink. The sink is held as a bare pointer and is not
 * owned here.
 */
#include "rules/RulesLog.h"

#include <iostream>

namespace rules {

namespace {

// Notes (a lookup that finds nothing) are dropped; errors go to the standard error stream.
class StandardError : public RulesLog::Sink {
public:
    void log(const std::string&) override {}
    void logError(const std::string& message) override { std::clog << "ERROR " << message << '\n'; }
    void logError(const std::string& message, const std::exception& error) override {
        std::clog << "ERROR " << message << ": " << error.what() << '\n';
    }
};

RulesLog::Sink& standardError() {
    static StandardError sink;
    return sink;
}

// Returns the pointer itself by reference so that setSink can assign through the call. Being a
// function-local static, it is set up on first use, so a report made during static initialization
// already finds a sink.
RulesLog::Sink*& current() {
    static RulesLog::Sink* sink = &standardError();
    return sink;
}

}  // namespace

void RulesLog::setSink(Sink* sink) {
    current() = sink ? sink : &standardError();
}

void RulesLog::log(const std::string& text) {
    current()->log(text);
}

void RulesLog::logError(const std::string& message) {
    current()->logError(message);
}

void RulesLog::logError(const std::string& message, const std::exception& error) {
    current()->logError(message, error);
}

}  // namespace rules
