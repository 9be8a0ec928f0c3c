/*
 * Keeps a timestamped text log in memory, turns errors into reports, uploads a masked copy of the
 * log, and holds helpers for values, texts, times, bitmaps, buttons and remote files. Both
 * logError overloads pass through report, which writes to the log first, then may post a record,
 * and last tells the listeners on the context bus. The id counter, debug output, log buffer and
 * HTTP client are function-local statics, built on first use and shared by every caller.
 * Reporting, uploading, redaction and fonts read the current GameEnvironment at the time of the
 * call, so without one an error goes no further than the log.
 */
#include "core/utils/Utilities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cxxabi.h>
#include <iostream>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/utils/LogPayload.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/EventDispatcher.h"
#include "platform/host/Host.h"
#include "platform/net/HttpClient.h"
#include "platform/value/Json.h"
#include "rules/RulesLog.h"

namespace core {

using platform::Value;
using platform::ValueKind;
using platform::net::HttpFields;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

namespace {

// Handed out by reference so that getUniqueId can raise it in place. It starts at 0 and is not
// stored anywhere, so ids are unique within one run only.
int& idCounter() {
    static int counter = 0;
    return counter;
}

// The local hours, minutes and seconds of the host clock's wall time.
std::string timeOfDay() {
    // Log lines can be written before a host exists; the placeholder is eight characters wide like
    // a real time, which keeps the lines aligned.
    auto* host = platform::host::Host::current();
    if (!host) return "--:--:--";
    // The wall time is divided by 1000 because time_t counts whole seconds. localtime_r fills the
    // caller's own struct, so no buffer shared with other code is involved.
    auto seconds = static_cast<std::time_t>(host->wallTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Starts out as a writer to std::clog. Because the output can be replaced by an empty function,
// callers test it before they call it.
std::function<void(const std::string&)>& debugOutput() {
    static std::function<void(const std::string&)> output = [](const std::string& text) { std::clog << text << '\n'; };
    return output;
}

// Pads but never cuts: 7 gives "07" and 125 gives "125", so an hour count above 99 keeps all its
// digits.
std::string twoDigits(std::uint64_t n) {
    std::string out = n < 10 ? "0" : "";
    out += std::to_string(n);
    return out;
}

// Null and undefined become the empty text, which callers such as logDataToPhp and flushLogTraces
// take to mean "not set".
std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

Value rootParams(const GameEnvironment& env) {
    return env.getObject(GameEnvironment::KEY_ROOT_PARAMS);
}

// The parameters are fetched anew on each call, so a later change of the root parameters takes
// effect at once.
std::string rootParam(const GameEnvironment& env, const char* key) {
    return textOf(rootParams(env).get(key));
}

// Given a null buffer, __cxa_demangle allocates its result with malloc. The text must therefore be
// copied into out before the free, and the free must run on the failure path too, where a null
// pointer does no harm. A name that cannot be read is returned as it came.
std::string demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : name;
    std::free(readable);
    return out;
}

// The bus gets its own copy of the record, with the error class that the POST leaves out.
void dispatchLogError(const GameEnvironment& env, const Value& record) {
    // Before the context has set up its dispatcher there is nobody to tell, and the report ends
    // quietly here.
    auto bus = env.getNative<platform::events::EventDispatcher>(GameEnvironment::KEY_CONTEXT_DISPATCHER);
    if (!bus) return;
    Value copy = record.deepCopy();
    copy.set("errorId", "OTHER_ERROR");
    copy.set("isFatal", false);
    bus->dispatchEvent(std::make_shared<GameEvent>(GameEvent::LOG_ERROR, copy));
}

// typeid on a reference looks at the object's real class, so a std::runtime_error caught as
// std::exception still shows its own name in front of the message.
std::string errorText(const std::exception& error) {
    return demangle(typeid(error).name()) + ": " + error.what();
}

// What the rules library reports (settings documents it cannot read) goes into this log.
class RulesLogSink : public rules::RulesLog::Sink {
public:
    void log(const std::string& text) override { Utilities::log(text); }
    void logError(const std::string& message) override { Utilities::logError(message); }
    void logError(const std::string& message, const std::exception& error) override {
        Utilities::logError(message, error);
    }
};

// The constant exists for the side effect of its initialiser, which registers the sink while this
// source file's statics are set up.
[[maybe_unused]] const bool kRulesLogSinkSet = [] {
    // setSink receives an address, so the sink is static: it has to outlive the lambda that
    // registers it.
    static RulesLogSink sink;
    rules::RulesLog::setSink(&sink);
    return true;
}();

}  // namespace

// The single store behind the log. As a function-local static it is ready even for code that logs
// while other statics are still being initialised.
std::string& Utilities::buffer() {
    static std::string logTraces;
    return logTraces;
}

// This is a reference to the live log, so its contents change with each later entry and trimming;
// copy it to keep a snapshot.
const std::string& Utilities::logTraces() {
    return buffer();
}

// Takes the place of the former output. An empty function switches the debug output off, while the
// log in memory goes on growing.
void Utilities::setDebugOutput(std::function<void(const std::string&)> output) {
    debugOutput() = std::move(output);
}

// Goes to the debug output alone, so this text is not part of the log that is uploaded later.
void Utilities::trace(const std::string& text) {
    if (debugOutput()) debugOutput()(text);
}

std::string Utilities::typeName(const std::type_info& type) {
    return demangle(type.name());
}

// Joins the values with ", " into one entry. A null value leaves an empty place: "a", null, "b"
// gives "a, , b". The log gets the time in front, the debug output the bare text.
void Utilities::logValues(const std::vector<Value>& values) {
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
    if (log.size() > LOG_CAPACITY) {
        // Drop whole lines from the front, a quarter of the log at a time, so appends stay cheap.
        std::size_t cut = log.find('\n', log.size() - LOG_CAPACITY * 3 / 4);
        // The cut falls on the first line end at or after the point where three quarters of the
        // capacity remain. With a capacity of 1000 and a log of 1040, the search starts at 290, so
        // at most 749 characters stay. If the newest entry alone is longer than three quarters,
        // the line end found is its own and the log becomes empty.
        log.erase(0, cut == std::string::npos ? log.size() : cut + 1);
    }
    if (debugOutput()) debugOutput()(text);
}

// The text reported is the error's own when there is one, with containers written as JSON, and
// otherwise the message. The report is made before the throw, so a fatal error is on record by the
// time the stack unwinds. FatalError carries the message in either case.
void Utilities::logError(const std::string& message, const Value& error, unsigned severity) {
    report(error.isNullish() ? message : (error.isContainer() ? platform::Json::stringify(error) : error.toString()));
    if (severity == ERROR_SEVERE_FATAL) throw FatalError(message);
}

// Reports the exception's class name and its what() text; the message is used for the FatalError
// that follows at fatal severity.
void Utilities::logError(const std::string& message, const std::exception& error, unsigned severity) {
    report(errorText(error));
    if (severity == ERROR_SEVERE_FATAL) throw FatalError(message);
}

void Utilities::logException(const std::exception& error, bool) {
    logError("EXCEPTION", error);
}

void Utilities::logException(const Value& error, bool) {
    logError("EXCEPTION", error);
}

// Order matters here: the log entry comes first because the rest needs an environment and the
// function returns without one.
void Utilities::report(const std::string& text) {
    log(text);
    auto env = GameEnvironment::current();
    if (!env) return;
    Value record = Value::object();
    record.set("type", "ERROR");
    record.set("user_id", rootParam(*env, "user_id"));
    record.set("build", textOf(env->getString(GameEnvironment::KEY_VERSION)));
    record.set("data", text);
    if (env->getBool(GameEnvironment::KEY_IS_AIR_BUILD)) {
        // An empty "register_log" parameter makes logDataToPhp return at once, so no separate test
        // is needed before the call.
        logDataToPhp(record, rootParam(*env, "register_log"));
    }
    // A failing listener must not turn an error report into a second failure.
    try {
        dispatchLogError(*env, record);
    } catch (const std::exception& error) {
        // This uses log and not logError: logError would come back into report, dispatch to the
        // same failing listener again and recurse without end. Exceptions not derived from
        // std::exception still pass through to the caller.
        log("[Utilities] - a GameEvent.logError listener failed: " + std::string(error.what()));
    }
}

// Turns each key into one form field, with null members sent as empty fields. An empty address
// means there is nowhere to send, and the call does nothing.
void Utilities::logDataToPhp(const Value& data, const std::string& url) {
    if (url.empty()) return;
    HttpFields fields;
    for (const auto& key : data.keys())
        fields.emplace_back(key, textOf(data.get(key)));
    // The handler is empty, so the outcome of the post is not looked at. A failed error post
    // therefore cannot set off another error report.
    httpClient().send(HttpRequest::postForm(url, std::move(fields)), {});
}

// The nullptr selects the overload with a completion handler. The return value is a copy of the
// log's plain lines, not the page built for the upload, and it comes back whether or not anything
// was sent.
std::string Utilities::flushLogTraces(const std::string& screenshotBase64, const Value& mailData) {
    flushLogTraces(screenshotBase64, mailData, nullptr);
    return buffer();
}

// The log is not cleared by an upload, so a second upload repeats the earlier lines. When there is
// nothing to send, done is called with false before this function returns; otherwise it is called
// from the reply handler. Callers must cope with both.
void Utilities::flushLogTraces(const std::string& screenshotBase64, const Value& mailData,
                               std::function<void(bool uploaded)> done) {
    const std::string& log = buffer();
    auto env = GameEnvironment::current();
    std::string url = env ? rootParam(*env, "flash_full_log") : std::string();
    if (log.empty() || url.empty()) {
        if (done) done(false);
        return;
    }

    // The upload wraps a copy: the log itself stays plain lines, however often it is sent. The
    // copy is escaped, so logged text (a player name, a server reply) cannot add markup to the
    // page, and its secrets are masked.
    std::string page = "<pre>" + escapeHtml(redactSecrets(log)) + "</pre>";
    // The mail link belongs to the screenshot section: it is added only if there is both a
    // screenshot and an address in mailData. The texts from mailData are escaped because they end
    // up inside a quoted attribute.
    if (!screenshotBase64.empty()) {
        std::string email = textOf(mailData.get("email"));
        if (!email.empty()) {
            page += "<hr /> <a href=\"mailto:" + escapeHtml(email) +
                    "?subject=BingoMirlo Support::" + escapeHtml(textOf(mailData.get("id"))) + "&body=Hi " +
                    escapeHtml(textOf(mailData.get("name"))) + ",\">Click Here to Send  Mail</a> <hr />";
        }
        page += "<hr /> <img src=\"data:image/jpeg;base64," + screenshotBase64 + "\" />";
    }
    // Stays empty when the caller passed no done, so the lambda never has to test for it.
    platform::net::HttpClient::Handler answered;
    if (done)
        answered = [done](const platform::net::HttpResponse& response) {
            // A reply that arrives is not yet a success: 204 counts as uploaded, while 302 and 404
            // do not.
            done(response.ok() && response.status >= 200 && response.status < 300);
        };
    // The session's signature lets the back end take the upload as the player's.
    httpClient().send(
        HttpRequest::postForm(
            url, {{"data", page}, {"user_id", rootParam(*env, "user_id")}, {"user_sig", rootParam(*env, "user_sig")}}),
        std::move(answered));
}

// The result has the same length as the input. From twelve characters on the first two stay
// readable, so two values can be told apart: "abcdefghijkl" becomes "ab" and ten stars, while
// eleven characters become eleven stars.
std::string Utilities::maskSecret(const std::string& secret) {
    if (secret.empty()) return secret;
    std::size_t shown = secret.size() >= 12 ? 2 : 0;
    return secret.substr(0, shown) + std::string(secret.size() - shown, '*');
}

namespace {

// Root parameters that hold secrets.
constexpr const char* kSecretParams[] = {"user_sig", "flox_id", "flox_key", "chartboost_sig", "fbook_access_token"};

// The cast is needed because isalnum is undefined for negative values, which a plain char holding
// a non-ASCII byte may have.
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Takes the word by value so that it can be lower-cased in place, which makes "accessToken" match
// through "token". "user_sig" matches by its ending.
bool isSecretName(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    // The remote calls' "comm_sig" is a batch number, not a secret.
    const bool endsWithSig = word.size() >= 3 && word.compare(word.size() - 3, 3, "sig") == 0 && word != "comm_sig";
    return endsWithSig || word == "device_id" || word.find("signature") != std::string::npos ||
           word.find("password") != std::string::npos || word.find("passwd") != std::string::npos ||
           word.find("secret") != std::string::npos || word.find("token") != std::string::npos ||
           word.find("hash") != std::string::npos;
}

// Masks the value that follows a secret-looking name and a ":" or "=", with an optional type in
// brackets, quotes and blanks between them.
std::string maskNamedValues(const std::string& text) {
    // Copies the text word by word and looks ahead after each secret-looking name. In the form
    // that stringify writes, user_sig[String]: abc123 becomes user_sig[String]: ******. Characters
    // are replaced one for one, so the text keeps its length.
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        out.append(text, i, end - i);
        const bool secret = isSecretName(text.substr(i, end - i));
        i = end;
        if (!secret) continue;
        // The look-ahead runs on p while i stays just behind the name. Each continue below thus
        // gives up without loss: what was looked at is copied by the normal path, and words in it
        // are still examined.
        std::size_t p = i;
        if (p < text.size() && text[p] == '[') {
            // A closing bracket that is missing or more than 64 characters away is not taken as
            // the end of a type note.
            std::size_t close = text.find(']', p);
            if (close == std::string::npos || close - p > 64) continue;
            p = close + 1;
        }
        // Steps over the quote that closes a JSON key, as in "token":"abc", to reach the colon.
        while (p < text.size() && (text[p] == '"' || text[p] == '\'' || text[p] == ' '))
            ++p;
        if (p >= text.size() || (text[p] != ':' && text[p] != '=')) continue;
        ++p;
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
            ++p;
        std::size_t v = p;
        const bool quoted = p < text.size() && (text[p] == '"' || text[p] == '\'');
        const std::size_t closing = quoted ? text.find(text[p], p + 1) : std::string::npos;
        // A quoted value counts as such only if its closing quote is on the same line. When no
        // line end follows, find returns npos, which is greater than any position, so the test
        // still holds.
        if (closing != std::string::npos && text.find('\n', p) > closing) {
            p += 1;
            // The value ends before the closing quote, which is left for the next turn of the loop
            // to copy. "token":"abc" becomes "token":"***".
            v = closing;
        } else {
            // An opening quote without a partner on its line is stepped over, and the rest is read
            // like an unquoted value.
            if (quoted) v = ++p;
            // An unquoted value ends at a blank or one of these marks, so in user_sig=abc&x=1 only
            // abc is masked and x=1 is read afresh.
            while (v < text.size() && std::string_view("\"'&,;}]<>").find(text[v]) == std::string_view::npos &&
                   !std::isspace(static_cast<unsigned char>(text[v])))
                ++v;
        }
        // Type note, quotes and separator between the name and the value are copied unchanged, so
        // the line keeps its shape.
        out.append(text, i, p - i);
        out += Utilities::maskSecret(text.substr(p, v - p));
        // Scanning goes on behind the value, so words inside a masked value are not examined
        // again.
        i = v;
    }
    return out;
}

bool isEmailChar(char c) {
    return isWordChar(c) || c == '.' || c == '-' || c == '+' || c == '%';
}

// Every "name@domain.tld" becomes "***@***".
std::string maskEmails(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Marks the end of the source text that has already been written to out; text between matches
    // is copied in one piece when the next match is found.
    std::size_t copied = 0;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        if (at < copied) continue;
        std::size_t start = at;
        // The walk back to the start of the name stops at copied, so text that was already
        // replaced is not taken up a second time.
        while (start > copied && isEmailChar(text[start - 1]))
            --start;
        std::size_t end = at + 1;
        while (end < text.size() && isEmailChar(text[end]))
            ++end;
        while (end > at + 1 && text[end - 1] == '.')
            --end;
        const std::string domain = text.substr(at + 1, end - at - 1);
        const std::size_t dot = domain.find('.');
        // Without a name in front, or without a dot inside the domain, the "@" is ordinary text.
        // Nothing is copied in that case, as copied has not moved and the next match or the final
        // append takes the text along.
        if (start == at || dot == std::string::npos || dot == 0 || dot + 1 == domain.size()) continue;
        out.append(text, copied, start - copied);
        out += "***@***";
        copied = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace

// Known secret values are replaced first, wherever they stand, since they may appear without a
// telling name. The passes by name and by address follow and also work when there is no
// environment.
std::string Utilities::redactSecrets(const std::string& text) {
    std::string out = text;
    if (auto env = GameEnvironment::current()) {
        for (const char* key : kSecretParams) {
            const std::string secret = rootParam(*env, key);
            // Short values (a flag, a digit) would mask unrelated text.
            if (secret.size() < 6) continue;
            const std::string masked = maskSecret(secret);
            // The search resumes behind the mask just written. As mask and secret are equally
            // long, positions stay valid and the loop cannot find its own output again.
            for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + masked.size()))
                out.replace(at, secret.size(), masked);
        }
    }
    // Values already masked may be masked once more by name, which changes nothing: the first two
    // characters of a long value stay and the rest are stars already.
    return maskEmails(maskNamedValues(out));
}

// Builds a new text character by character, so the ampersands it writes are not escaped again.
// Both kinds of quotes are covered, which lets the result stand inside an attribute as well as
// between tags.
std::string Utilities::escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Returns the value before raising it, so the first id is 0; do not use 0 to mean "no id".
int Utilities::getUniqueId() {
    return idCounter()++;
}

bool Utilities::isRunningOnDevice() {
    return false;
}

// Gives the elements of an array first, in order, followed by the values under named keys. For a
// value that is not an array, the values of all its keys are taken: an object with a = 1 and b = 2
// gives a list of 1 and 2.
Value Utilities::vectorToArr(const Value& list) {
    Value out = Value::array();
    if (list.isArray()) {
        for (const auto& v : list.elements())
            out.push(v);
    }
    for (const auto& key : list.keys()) {
        // An array key made of digits alone is an index whose element was pushed above, so it is
        // skipped to avoid a duplicate. In an object such a key is an ordinary name, and its value
        // is kept.
        if (!list.isArray() || key.empty() || key.find_first_not_of("0123456789") != std::string::npos)
            out.push(list.get(key));
    }
    return out;
}

Value Utilities::toArray(const Value& list) {
    return vectorToArr(list);
}

// Copies one level: the members are set as get returns them, whereas clone copies the whole tree.
// The class alias is carried over, so getClassName answers the same for the copy.
Value Utilities::cloneObj(const Value& map) {
    Value out = Value::object(map.classAlias());
    for (const auto& key : map.keys())
        out.set(key, map.get(key));
    return out;
}

Value Utilities::clone(const Value& tree) {
    return tree.deepCopy();
}

// Maps each kind to a type name that stringify prints and isObject compares, so a change to one of
// these texts reaches both. An object with a class alias answers with the alias.
std::string Utilities::getClassName(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Undefined:
            return "void";
        case ValueKind::Null:
            return "null";
        case ValueKind::Bool:
            return "Boolean";
        case ValueKind::Int:
            return "int";
        case ValueKind::Number:
            return "Number";
        case ValueKind::String:
            return "String";
        case ValueKind::Array:
            return "Array";
        case ValueKind::Object:
            return value.classAlias().empty() ? "Object" : value.classAlias();
        case ValueKind::ByteArray:
            return "flash.utils::ByteArray";
        case ValueKind::Date:
            return "Date";
        case ValueKind::Function:
            return "Function";
        case ValueKind::Native: {
            auto object = value.nativeObject();
            if (!object) return "Object";
            // typeid must look at the object itself; applied to the pointer it would name the
            // pointer's type.
            const platform::NativeObject& held = *object;
            return demangle(typeid(held).name());
        }
    }
    return "Object";
}

// True for objects without a class alias, and also for a native value that holds no object.
// Arrays, null and objects with an alias of their own answer false.
bool Utilities::isObject(const Value& value) {
    return getClassName(value) == "Object";
}

// A text that cannot be parsed is logged, by its prefix only, and gives an empty object, so the
// caller can read keys without a null test. The result is whatever the text holds: jsonDeepConvert
// also passes texts that begin with "[".
Value Utilities::jsonObject(const std::string& text) {
    std::string error;
    if (auto parsed = platform::Json::parse(text, &error)) return *parsed;
    logError("Utilities.jsonObject, Error in converting jsonString :\"" + LogPayload::prefix(text) + "\": ERROR - " +
             error);
    return Value::object();
}

std::string Utilities::jsonString(const Value& value) {
    return platform::Json::stringify(value);
}

// Works in place and returns the same map for convenience. The result of the recursive call is not
// used, so the conversion of inner containers relies on get handing out the container itself and
// not a copy.
Value Utilities::jsonDeepConvert(const Value& map) {
    for (const auto& key : map.keys()) {
        Value member = map.get(key);
        if (member.isString()) {
            const std::string& text = member.stringValue();
            // The first character decides, so a text such as "12" or "true" stays a string. A text
            // that opens with a brace but does not parse is replaced by the empty object that
            // jsonObject returns.
            if (!text.empty() && (text[0] == '{' || text[0] == '[')) map.set(key, jsonObject(text));
        } else if (member.isContainer()) {
            jsonDeepConvert(member);
        }
    }
    return map;
}

namespace {

// Appends the dump of value to out; false once out has passed the limit. A value that holds
// itself, or the same branch many times, would otherwise grow the text without bound.
bool stringifyInto(std::string& out, const Value& value, unsigned indent, int depthBudget) {
    for (const auto& key : value.keys()) {
        // Checked before each member, so the text may pass the limit by what one member adds. The
        // false travels up through all levels and ends the whole dump.
        if (out.size() > Utilities::STRINGIFY_LIMIT) return false;
        Value member = value.get(key);
        out += std::string(indent, '\t') + key + "[" + Utilities::getClassName(member) + "]: ";
        if (member.isBool() || member.isNumber() || member.isString()) {
            out += member.toString() + "\n";
        } else if (depthBudget > 0 && member.isContainer()) {
            out += "\n";
            // Each level uses up one unit of the budget. With a budget of 1 the members of a
            // direct member are listed, but containers inside those are not opened.
            if (!stringifyInto(out, member, indent + 1, depthBudget - 1)) return false;
        } else {
            out += textOf(member);
        }
    }
    return out.size() <= Utilities::STRINGIFY_LIMIT;
}

}  // namespace

std::string Utilities::stringify(const Value& value, unsigned indent, int depthBudget) {
    if (value.isString()) return value.stringValue();
    // Declared outside the try block so that the part written so far is still returned after an
    // exception or when the limit is passed.
    std::string out;
    try {
        if (!stringifyInto(out, value, indent, depthBudget))
            logError("Utilities.stringify",
                     Value("Utilities.stringify: the text passed " + std::to_string(STRINGIFY_LIMIT) + " characters"));
    } catch (const std::exception& error) {
        logError("Utilities.stringify", error);
    }
    return out;
}

int Utilities::getCompareResult(double a, double b, bool ascending) {
    // NaN sorts after every number and equals NaN, so the comparison stays a strict weak order.
    int result;
    // Comparisons with NaN are false, so without this branch both (NaN, 1) and (1, NaN) would give
    // -1, and a sort could not rely on the order.
    if (std::isnan(a) || std::isnan(b)) {
        result = std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? 1 : -1);
    } else {
        result = a > b ? 1 : (a == b ? 0 : -1);
    }
    // Turning the sign round moves NaN as well: it comes last in ascending order and first in
    // descending order.
    return ascending ? result : -result;
}

// Compares byte by byte, not by language or number: "Z" comes before "a", and "10" before "9".
int Utilities::getCompareResultString(const std::string& a, const std::string& b, bool ascending) {
    int result = a == b ? 0 : (a < b ? -1 : 1);
    return ascending ? result : -result;
}

// Parts of a second are dropped. 90061000 milliseconds with hours and days give "1 Day 01:01:01";
// with hours alone "25:01:01"; with neither, the minutes take in everything and the result is
// "1501:01".
std::string Utilities::getTimeString(std::uint64_t milliseconds, bool withHours, bool withDays) {
    std::uint64_t s = milliseconds / 1000;
    std::uint64_t h = withHours ? s / 3600 : 0;
    std::uint64_t m = (s - 3600 * h) / 60;
    std::uint64_t sec = s % 60;
    std::uint64_t d = 0;
    // The hours are reduced only now, because the minutes above were found by subtracting the full
    // hour count. Days need withHours as well; withDays alone has no effect.
    if (withHours && withDays) {
        d = h / 24;
        h %= 24;
    }
    std::string out;
    if (d > 0) out += std::to_string(d) + " Day" + (d > 1 ? "s" : "") + " ";
    if (withHours) out += twoDigits(h) + ":";
    return out + twoDigits(m) + ":" + twoDigits(sec);
}

// Negative input shows as "00:00:00", which also keeps the cast to an unsigned type from wrapping.
// 3725 gives "01:02:05", and hours are not turned into days: 360000 gives "100:00:00".
std::string Utilities::readableTime(int seconds) {
    if (seconds < 0) seconds = 0;
    auto s = static_cast<std::uint64_t>(seconds);
    return twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
}

std::string Utilities::getRankSuffix(int place, bool withNumber) {
    static const char* suffixes[] = {"st", "nd", "rd", "th"};
    int last = place % 10;
    int lastTwo = place % 100;
    const char* suffix = suffixes[3];
    // The last two digits are needed for the exceptions: 23 gives "rd", but 11, 12, 13 and 112
    // give "th". Zero and negative places also take "th".
    if (place > 0 && last >= 1 && last <= 3 && !(lastTwo >= 11 && lastTwo <= 13)) suffix = suffixes[last - 1];
    return withNumber ? std::to_string(place) + suffix : std::string(suffix);
}

std::string Utilities::getNumberToString(std::int32_t n, int width) {
    // The sign stays in front of the padding: -5 at width 3 is "-05".
    bool negative = n < 0;
    // Widened to 64 bits before the sign is turned, since the positive counterpart of the smallest
    // 32-bit number does not fit into 32 bits.
    std::string digits = std::to_string(negative ? -static_cast<std::int64_t>(n) : n);
    int room = width - static_cast<int>(digits.size()) - (negative ? 1 : 0);
    // The width is a minimum: a number that is already longer is returned whole.
    if (room > 0) digits.insert(0, static_cast<std::size_t>(room), '0');
    return negative ? "-" + digits : digits;
}

std::string Utilities::getFileSize(std::int64_t bytes, bool scale) {
    if (!scale) return std::to_string(bytes) + " bytes";
    static const char* units[] = {"bytes", "kb", "Mb", "Gb", "Tb"};
    double value = static_cast<double>(bytes);
    int unit = 0;
    // Exactly 1024 is not scaled and shows as "1024 bytes", while 1536 becomes 1.5 in kb. The
    // bound on unit keeps the index inside the table, so larger sizes stay in Tb.
    while (value > 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    return Value::numberToString(std::round(value * 100) / 100) + " " + units[unit];
}

namespace {

// The numbers of a comma-separated text, or nothing when one of them is not a number.
std::optional<std::vector<double>> numbers(const std::string& text, std::size_t count) {
    std::vector<double> out;
    std::size_t start = 0;
    while (out.size() < count) {
        std::size_t end = text.find(',', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        double n = Value::stringToNumber(part);
        // A blank part, as in "1,,3", is refused here whatever number stringToNumber makes of it.
        if (std::isnan(n) || part.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
        out.push_back(n);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Reached with too few numbers when the text ran out of commas early.
    if (out.size() != count) return std::nullopt;
    return out;
}

}  // namespace

// Expects x, y, width and height in that order. Text that does not fit is logged and gives a
// default rectangle, so callers get no direct sign of the failure.
platform::display::Rectangle Utilities::parseRectangle(const std::string& text) {
    auto n = numbers(text, 4);
    if (!n) {
        logError("Utilities.parseRectangle", Value("not a rectangle: \"" + text + "\""));
        return {};
    }
    return {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

platform::display::Point Utilities::parsePoint(const std::string& text) {
    auto n = numbers(text, 2);
    if (!n) {
        logError("Utilities.parsePoint", Value("not a point: \"" + text + "\""));
        return {};
    }
    return {(*n)[0], (*n)[1]};
}

// Searches depth first in child order, so a bitmap nested in an earlier child is found before one
// that is a later direct child. With maxDepth 1 and currentDepth 0 only the direct children are
// looked at; 2 adds their children.
std::shared_ptr<platform::display::Bitmap>
Utilities::findBitmap(const std::shared_ptr<platform::display::DisplayObjectContainer>& container, int maxDepth,
                      int currentDepth) {
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        if (auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(child)) return bitmap;
        auto inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
        if (inner && currentDepth + 1 < maxDepth) {
            if (auto found = findBitmap(inner, maxDepth, currentDepth + 1)) return found;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::display::Bitmap> Utilities::duplicateImage(const platform::display::DisplayObject& object) {
    // Rounded up so that a partly covered last column or row is kept: a width of 10.2 needs 11
    // pixels.
    int width = static_cast<int>(std::ceil(object.width()));
    int height = static_cast<int>(std::ceil(object.height()));
    if (width < 1 || height < 1 || width > platform::display::BitmapData::MAX_SIZE ||
        height > platform::display::BitmapData::MAX_SIZE) {
        logError("Utilities.duplicateImage",
                 Value("cannot copy an object of " + std::to_string(width) + " x " + std::to_string(height)));
        // An object without a usable size gives an empty Bitmap and not null, so the result can be
        // used without a test.
        return std::make_shared<platform::display::Bitmap>();
    }
    auto data = std::make_shared<platform::display::BitmapData>(width, height, true, 0);
    data->draw(object, {}, std::nullopt, std::nullopt, true);
    return std::make_shared<platform::display::Bitmap>(data, true);
}

std::shared_ptr<platform::display::BitmapData>
Utilities::copyImagePart(const platform::display::DisplayObject& object, const platform::display::Rectangle* rect,
                         std::shared_ptr<platform::display::BitmapData> target, bool transparent,
                         std::uint32_t fillColor) {
    // Without a rectangle the part is the object's whole bounds, measured in its own coordinates,
    // the same space in which a given rectangle is read.
    platform::display::Rectangle part = rect ? *rect : object.getBounds(&object);
    if (!target) {
        // At least one pixel each way, so an empty part still gets a bitmap. A target passed in
        // keeps its size, and transparent and fillColor have no effect on it.
        int width = std::max(1, static_cast<int>(std::ceil(part.width)));
        int height = std::max(1, static_cast<int>(std::ceil(part.height)));
        target = std::make_shared<platform::display::BitmapData>(
            std::min(width, platform::display::BitmapData::MAX_SIZE),
            std::min(height, platform::display::BitmapData::MAX_SIZE), transparent, fillColor);
    }
    // Moves the part's top left corner to the origin: with part.x at 20, what lies at 20 in the
    // object lands at 0 in the target. The clip rectangle passed to draw is in these shifted
    // coordinates and keeps out what lies beyond the part.
    platform::display::Matrix shift{1, 0, 0, 1, -part.x, -part.y};
    target->draw(object, shift, std::nullopt, platform::display::Rectangle{0, 0, part.width, part.height}, true);
    return target;
}

// The font key is looked up in the environment, with "FONT_DEFAULT" standing in for an empty one.
// If that yields no string, the font of the given format, or of the field's default format, stays.
// The bold argument overrides the format's own setting.
platform::display::TextField& Utilities::setFont(platform::display::TextField& field, const std::string& fontKey, bool,
                                                 bool bold, const platform::display::TextFormat* format) {
    auto env = GameEnvironment::current();
    std::string key = fontKey.empty() ? "FONT_DEFAULT" : fontKey;
    Value font = env ? env->getString(key) : Value(nullptr);
    platform::display::TextFormat applied = format ? *format : field.defaultTextFormat();
    applied.bold = bold;
    if (font.isString()) applied.font = font.stringValue();
    field.setTextFormat(applied);
    field.setEmbedFonts(false);
    field.setMouseEnabled(false);
    return field;
}

namespace {

// A null pointer casts to null, so callers need a single test for both "nothing there" and "not a
// container".
std::shared_ptr<platform::display::DisplayObjectContainer> asContainer(const platform::display::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(o);
}

// Format 0 counts layers down from the top child: with three children, layer 1 is index 1. The
// other format ignores the layer and takes the top child of the top child. The result is null when
// the place does not exist or holds something other than a text field.
std::shared_ptr<platform::display::TextField> topChildText(const platform::display::DisplayObjectPtr& state,
                                                           int buttonFormat, int layer) {
    auto container = asContainer(state);
    if (!container || container->numChildren() == 0) return nullptr;
    auto count = static_cast<int>(container->numChildren());
    if (buttonFormat == 0) {
        int index = count - 1 - layer;
        if (index < 0) return nullptr;
        return std::dynamic_pointer_cast<platform::display::TextField>(
            container->getChildAt(static_cast<std::size_t>(index)));
    }
    auto inner = asContainer(container->getChildAt(static_cast<std::size_t>(count - 1)));
    if (!inner || inner->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<platform::display::TextField>(inner->getChildAt(inner->numChildren() - 1));
}

}  // namespace

platform::display::SimpleButton& Utilities::setBtnText(platform::display::SimpleButton& button, const std::string& text,
                                                       const std::string&, int buttonFormat, bool, bool, int layer) {
    // Refused before any state is touched, so a wrong format leaves the button as it was.
    if (buttonFormat != 0 && buttonFormat != 1) {
        logError("Utilities.setBtnText - unhandled buttonFormat - " + std::to_string(buttonFormat));
        return button;
    }
    bool missing = false;
    executeOnBtnStates(button, [&](const platform::display::DisplayObjectPtr& state, const std::string&) {
        if (auto field = topChildText(state, buttonFormat, layer)) {
            field->setText(text);
        } else {
            missing = true;
        }
    });
    // The flag gathers the result over the states, so several states without a field give one log
    // entry and not one each.
    if (missing) logError("Utilities.setBtnText", Value("a button state has no text field there"));
    return button;
}

// Visits up, over and down in that order; the hit-test state is left out. A missing state is
// logged and skipped, and the others are still visited. Without passStateNames the function
// receives an empty name.
void Utilities::executeOnBtnStates(platform::display::SimpleButton& button, const StateFunction& fn,
                                   bool passStateNames) {
    const std::pair<const platform::display::DisplayObjectPtr*, const char*> states[] = {
        {&button.upState(), "up"}, {&button.overState(), "over"}, {&button.downState(), "down"}};
    for (const auto& [state, name] : states) {
        if (!*state) {
            logError("Utilities.executeOnBtnStates", Value(std::string("the button has no ") + name + " state"));
            continue;
        }
        fn(*state, passStateNames ? name : "");
    }
}

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectPtr;

// Pairs a class with a function that builds an empty instance of it, in the form the table below
// takes its entries.
template <typename T>
std::pair<std::type_index, std::function<DisplayObjectPtr()>> maker() {
    return {std::type_index(typeid(T)), [] { return std::make_shared<T>(); }};
}

// The display classes a clone can be made of, by exact class.
DisplayObjectPtr makeSameClass(const DisplayObject& source) {
    static const std::unordered_map<std::type_index, std::function<DisplayObjectPtr()>> makers = {
        maker<platform::display::Sprite>(),    maker<platform::display::MovieClip>(),
        maker<platform::display::Shape>(),     maker<platform::display::Bitmap>(),
        maker<platform::display::TextField>(), maker<platform::display::SimpleButton>(),
    };
    // typeid gives the exact class, so an object of a derived class is not found and yields null;
    // it is not cloned as its base class.
    const auto it = makers.find(std::type_index(typeid(source)));
    return it == makers.end() ? nullptr : it->second();
}

// The clone must be of the source's exact class, as makeSameClass provides: the static casts below
// depend on it. The mouseChildren step stands outside the chain because a class can be a container
// and match one of the branches too.
void copyOwnProperties(const DisplayObject& source, DisplayObject& clone) {
    using namespace platform::display;
    if (auto* from = dynamic_cast<const DisplayObjectContainer*>(&source)) {
        static_cast<DisplayObjectContainer&>(clone).setMouseChildren(from->mouseChildren());
    }
    if (auto* from = dynamic_cast<const Sprite*>(&source)) {
        auto& to = static_cast<Sprite&>(clone);
        to.setButtonMode(from->buttonMode());
        to.setUseHandCursor(from->useHandCursor());
        to.setHitArea(from->hitArea());
    } else if (auto* from = dynamic_cast<const Bitmap*>(&source)) {
        auto& to = static_cast<Bitmap&>(clone);
        to.setBitmapData(from->bitmapData());
        to.setSmoothing(from->smoothing());
    } else if (auto* from = dynamic_cast<const TextField*>(&source)) {
        auto& to = static_cast<TextField&>(clone);
        to.setWordWrap(from->wordWrap());
        to.setMultiline(from->multiline());
        to.setSelectable(from->selectable());
        to.setEmbedFonts(from->embedFonts());
        to.setBorder(from->border());
        to.setBorderColor(from->borderColor());
        to.setBackground(from->background());
        to.setBackgroundColor(from->backgroundColor());
        to.setMaxChars(from->maxChars());
        to.setDefaultTextFormat(from->defaultTextFormat());
        // The box first, then the text and its format, and the sizing mode last, as the source
        // came to have them.
        to.setWidth(from->width() / std::abs(from->scaleX() == 0 ? 1 : from->scaleX()));
        // The size read from the source includes its scale, so it is divided out to get the box: a
        // height of 60 at scale 2 gives 30. The matrix that cloneDisplayObject sets afterwards
        // brings the scale back. A scale of 0 counts as 1 to avoid dividing by zero.
        to.setHeight(from->height() / std::abs(from->scaleY() == 0 ? 1 : from->scaleY()));
        to.setText(from->text());
        to.setTextFormat(from->getTextFormat());
        to.setAutoSize(from->autoSize());
    } else if (auto* from = dynamic_cast<const SimpleButton*>(&source)) {
        auto& to = static_cast<SimpleButton&>(clone);
        to.setUpState(from->upState());
        to.setOverState(from->overState());
        to.setDownState(from->downState());
        to.setHitTestState(from->hitTestState());
        to.setEnabled(from->enabled());
        to.setUseHandCursor(from->useHandCursor());
    }
}

}  // namespace

std::shared_ptr<platform::display::DisplayObject>
Utilities::cloneDisplayObject(const platform::display::DisplayObject& source, bool addToParent) {
    auto clone = makeSameClass(source);
    // Callers must expect null here, as only the classes in the makers table can be cloned.
    if (!clone) {
        logError("Utilities.cloneDisplayObject", Value("no copy can be made of a " + typeName(typeid(source))));
        return nullptr;
    }
    // Each filter is cloned, so that a later change to a filter of the copy does not reach the
    // source. Null entries are left out.
    std::vector<platform::display::BitmapFilterPtr> filters;
    for (const auto& filter : source.filters())
        if (filter) filters.push_back(filter->clone());
    clone->setFilters(std::move(filters));
    clone->setCacheAsBitmap(source.cacheAsBitmap());
    copyOwnProperties(source, *clone);
    // The transform goes last: a text field's box size must not be read as a scale.
    clone->setMatrix(source.matrix());
    clone->setColorTransform(source.colorTransform());
    clone->setName(source.name());
    clone->setAlpha(source.alpha());
    clone->setVisible(source.visible());
    clone->setMouseEnabled(source.mouseEnabled());
    // Done last, so that the clone enters the display tree with its properties already set. A
    // source without a parent leaves the clone unattached.
    if (addToParent && source.parent()) source.parent()->addChild(clone);
    return clone;
}

void Utilities::loadDisplay(const std::string& url, const Value& callback, const Value& data,
                            const Value& failCallback) {
    // Holds its own copy of failCallback because the reply may come after loadDisplay has
    // returned. A value that is not a function is ignored, so the failure callback is optional.
    auto fail = [failCallback](const std::string& reason) {
        if (failCallback.isFunction()) failCallback.callback()->call({Value(reason)});
    };
    httpClient().send(HttpRequest::get(url), [url, callback, data, fail](const HttpResponse& response) {
        if (!response.ok() || response.status != 200) {
            // A request that got no valid answer has no useful status, so its own error text is
            // passed on; otherwise the status is the reason.
            fail(response.ok() ? "HTTP status " + std::to_string(response.status) : response.error);
            return;
        }
        std::string error;
        auto content =
            platform::art::ArtLoader::loadBytes(response.body, platform::art::ArtLoader::folderOf(url), &error);
        if (!content) {
            fail("unreadable display file " + url + (error.empty() ? "" : ": " + error));
            return;
        }
        // The loaded content is wrapped in a handle so that it can travel as a Value, and the
        // caller's data comes back unchanged as the second argument.
        if (callback.isFunction()) callback.callback()->call({platform::art::DisplayHandle::wrap(content), data});
    });
}

void Utilities::loadFile(const std::string& url, const Value& callback, const Value& data) {
    httpClient().send(HttpRequest::get(url), [callback, data](const HttpResponse& response) {
        // A failed request ends here without a call, so the callback running means that a response
        // arrived.
        if (!response.ok() || !callback.isFunction()) return;
        callback.callback()->call({Value(response.text()), data});
    });
}

// One client serves the error posts, log uploads and file loads in this class. It is created by
// the first request and lives until the program ends.
platform::net::HttpClient& Utilities::httpClient() {
    static platform::net::HttpClient client;
    return client;
}

}  // namespace core
