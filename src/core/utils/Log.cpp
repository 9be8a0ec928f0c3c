/*
 * Keeps the process's log text in memory and turns errors into reports. Every log line goes
 * through logValues, which stamps it, appends it to the buffer, trims the buffer and echoes the
 * text to the debug output. The error functions go through report, which logs first, then builds a
 * record from the current GameEnvironment, uploads it on an AIR build and raises it on the
 * context's bus. Without an environment an error is logged only.
 */
#include "core/utils/Log.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <typeinfo>

#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/utils/LogUpload.h"
#include "core/utils/Runtime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/host/Host.h"
#include "platform/value/Json.h"
#include "rules/RulesLog.h"

namespace core::Log {

using platform::Value;

namespace {

// The local hours, minutes and seconds of the host clock's wall time.
std::string timeOfDay() {
    // Lines can be logged before a host exists; they then carry dashes in place of the time.
    auto* host = platform::host::Host::current();
    if (!host) return "--:--:--";
    // The host clock counts milliseconds, while time_t here takes whole seconds.
    auto seconds = static_cast<std::time_t>(host->wallTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A function-local static is built at first use, so code that runs during static initialisation
// can already log.
std::function<void(const std::string&)>& debugOutput() {
    static std::function<void(const std::string&)> output = [](const std::string& text) { std::clog << text << '\n'; };
    return output;
}

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

Value rootParams(const GameEnvironment& env) {
    return env.getObject(GameEnvironment::KEY_ROOT_PARAMS);
}

std::string rootParam(const GameEnvironment& env, const char* key) {
    return textOf(rootParams(env).get(key));
}

// The bus gets its own copy of the record, with the error class that the POST leaves out.
void dispatchLogError(const GameEnvironment& env, const Value& record) {
    // A context without a dispatcher is no error; the report then ends with the log line and the
    // upload.
    auto bus = env.getNative<platform::events::EventDispatcher>(GameEnvironment::KEY_CONTEXT_DISPATCHER);
    if (!bus) return;
    Value copy = record.deepCopy();
    copy.set("errorId", "OTHER_ERROR");
    copy.set("isFatal", false);
    bus->dispatchEvent(std::make_shared<GameEvent>(GameEvent::LOG_ERROR, copy));
}

std::string errorText(const std::exception& error) {
    return Runtime::typeName(typeid(error)) + ": " + error.what();
}

// What the rules library reports (settings documents it cannot read) goes into this log.
class RulesLogSink : public rules::RulesLog::Sink {
public:
    // The qualified name matters: a plain log here would find this member and call itself without
    // end.
    void log(const std::string& text) override { Log::log(text); }
    void logError(const std::string& message) override { Log::logError(message); }
    void logError(const std::string& message, const std::exception& error) override { Log::logError(message, error); }
};

// Only the initialiser's side effect counts: it sets the sink while the program's statics are set
// up. The sink is itself static because the rules library gets a bare pointer to it.
[[maybe_unused]] const bool kRulesLogSinkSet = [] {
    static RulesLogSink sink;
    rules::RulesLog::setSink(&sink);
    return true;
}();

std::string& buffer() {
    static std::string logTraces;
    return logTraces;
}

void report(const std::string& text) {
    // Logged before anything else, so the text is kept even when there is no environment or a
    // later step fails.
    log(text);
    auto env = GameEnvironment::current();
    if (!env) return;
    Value record = Value::object();
    record.set("type", "ERROR");
    record.set("user_id", rootParam(*env, "user_id"));
    record.set("build", textOf(env->getString(GameEnvironment::KEY_VERSION)));
    record.set("data", text);
    if (env->getBool(GameEnvironment::KEY_IS_AIR_BUILD)) {
        LogUpload::logDataToPhp(record, rootParam(*env, "register_log"));
    }
    // A failing listener must not turn an error report into a second failure.
    try {
        dispatchLogError(*env, record);
    } catch (const std::exception& error) {
        // Uses log and not logError, which would dispatch to the same failing listener again.
        log("[Utilities] - a GameEvent.logError listener failed: " + std::string(error.what()));
    }
}

}  // namespace

const std::string& logTraces() {
    return buffer();
}

void setDebugOutput(std::function<void(const std::string&)> output) {
    debugOutput() = std::move(output);
}

void trace(const std::string& text) {
    if (debugOutput()) debugOutput()(text);
}

// The values "a", null and "b" at five past noon are stored as "[12:05:00] a, , b" and a line
// break, while the debug output gets only "a, , b".
void logValues(const std::vector<Value>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += textOf(values[i]);
    }
    std::string& log = buffer();
    log += '[';
    log += timeOfDay();
    log += "] ";
    log += text;
    log += '\n';
    // At one character over 4 MiB the search starts about 1 MiB in, and everything up to the next
    // line break goes, which leaves at most 3 MiB of whole lines.
    if (log.size() > LOG_CAPACITY) {
        // Drop whole lines from the front, a quarter of the log at a time, so appends stay cheap.
        std::size_t cut = log.find('\n', log.size() - LOG_CAPACITY * 3 / 4);
        log.erase(0, cut == std::string::npos ? log.size() : cut + 1);
    }
    if (debugOutput()) debugOutput()(text);
}

// Containers are logged as JSON and other values as their plain text. The thrown FatalError
// carries message, not the error's text, and it is thrown only after the report is complete.
void logError(const std::string& message, const Value& error, unsigned severity) {
    report(error.isNullish() ? message : (error.isContainer() ? platform::Json::stringify(error) : error.toString()));
    if (severity == ERROR_SEVERE_FATAL) throw FatalError(message);
}

void logError(const std::string& message, const std::exception& error, unsigned severity) {
    report(errorText(error));
    if (severity == ERROR_SEVERE_FATAL) throw FatalError(message);
}

void logException(const std::exception& error, bool) {
    logError("EXCEPTION", error);
}

// "EXCEPTION" reaches the log only when error is absent; otherwise the error's own text is logged.
void logException(const Value& error, bool) {
    logError("EXCEPTION", error);
}

}  // namespace core::Log
