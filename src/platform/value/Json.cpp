/*
 * Converts JSON text to Values and back. For reading, the parser's events drive a builder whose
 * stack holds the containers still open; a handler that returns false stops the parse and leaves
 * its message in error. For writing, a recursive function appends to one output string, with a
 * depth limit that also ends cyclic data.
 */
#include "platform/value/Json.h"

#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Builds Values straight from the parser's events, with an explicit stack so that deep input
// cannot exhaust the call stack.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;
    std::string error;

    bool null() override { return add(Value(nullptr)); }
    bool boolean(bool val) override { return add(Value(val)); }
    bool number_integer(number_integer_t val) override { return add(Value(static_cast<std::int64_t>(val))); }
    bool number_unsigned(number_unsigned_t val) override {
        // The parser reports non-negative integers here. 9223372036854775807 still fits and
        // becomes Int; 9223372036854775808 becomes a Number and may lose precision as larger
        // values do.
        if (val <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return add(Value(static_cast<std::int64_t>(val)));
        return add(Value(static_cast<double>(val)));
    }
    bool number_float(number_float_t val, const string_t&) override { return add(Value(val)); }
    bool string(string_t& val) override { return add(Value(std::move(val))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& val) override {
        // Held until the member's value arrives. add() consumes it, also for a nested container,
        // before that container's own keys can overwrite it.
        pendingKey_ = std::move(val);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        return fail("at " + std::to_string(position) + ": " + ex.what());
    }

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // Places a finished scalar or a newly opened container in the innermost open container, or
    // makes it the result when none is open. A duplicate key replaces the earlier value.
    bool add(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.container.isArray())
            top.container.push(std::move(v));
        else
            top.container.set(std::move(pendingKey_), std::move(v));
        return true;
    }

    bool open(Value container) {
        // With 512 containers open, the next one is refused, so exactly 512 levels are accepted.
        if (static_cast<int>(stack_.size()) >= Json::kMaxDepth) return fail("nesting too deep");
        // Both handles share one storage. The copy goes into the parent at once, and what is later
        // added through the stack's handle shows up there too.
        Value copy = container;
        if (!add(std::move(copy))) return false;
        stack_.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        // Nothing has to be attached here, as open() already linked the container to its parent.
        stack_.pop_back();
        return true;
    }

    std::vector<Frame> stack_;
    std::string pendingKey_;
};

void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    // The unsigned type matters: bytes from 0x80 up must not look like negative control
    // characters. They pass through unchanged, so UTF-8 text stays intact.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// Such members are left out together with their key, while in an array the same values become null
// so that the later elements keep their positions.
bool skippedInObject(const Value& v) {
    return v.isUndefined() || v.isFunction();
}

void write(std::string& out, const Value& v, int depth) {
    // Cuts off nesting that is too deep with null, which also makes an object that contains itself
    // end.
    if (depth > Json::kMaxDepth) {
        out += "null";
        return;
    }
    switch (v.kind()) {
        case ValueKind::Undefined:
        case ValueKind::Null:
        case ValueKind::Function:
        case ValueKind::Native:
            out += "null";
            return;
        case ValueKind::Bool:
            out += v.toBool() ? "true" : "false";
            return;
        case ValueKind::Int:
            out += v.toString();
            return;
        case ValueKind::Number: {
            double d = v.toNumber();
            // JSON has no form for NaN or the infinities, so they are written as null.
            out += std::isfinite(d) ? Value::numberToString(d) : "null";
            return;
        }
        case ValueKind::String:
        case ValueKind::ByteArray:
        case ValueKind::Date:
            appendQuoted(out, v.toString());
            return;
        case ValueKind::Array: {
            out += '[';
            bool first = true;
            // Only the dense elements are written; named entries of an array do not appear.
            for (const auto& el : v.elements()) {
                if (!first) out += ',';
                first = false;
                write(out, el, depth + 1);
            }
            out += ']';
            return;
        }
        case ValueKind::Object: {
            out += '{';
            bool first = true;
            for (const auto& key : v.keys()) {
                Value el = v.get(key);
                if (skippedInObject(el)) continue;
                // The comma depends on what was written, not on the key's position, so a skipped
                // first member leaves no stray comma.
                if (!first) out += ',';
                first = false;
                appendQuoted(out, key);
                out += ':';
                write(out, el, depth + 1);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

std::optional<Value> Json::parse(std::string_view text, std::string* error) {
    ValueBuilder builder;
    bool ok = false;
    try {
        // The two flags make text after the value an error and let comments pass.
        ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    } catch (const std::exception& ex) {
        // Exceptions thrown while parsing are reported as a failed parse too.
        builder.error = ex.what();
    }
    if (!ok) {
        if (error) *error = builder.error.empty() ? "malformed JSON" : builder.error;
        return std::nullopt;
    }
    return builder.result;
}

Value Json::parseOr(std::string_view text, Value fallback) {
    // The text "null" parses successfully and gives a Null value, not the fallback.
    auto parsed = parse(text);
    return parsed ? *parsed : std::move(fallback);
}

std::string Json::stringify(const Value& value) {
    std::string out;
    write(out, value, 0);
    return out;
}

}  // namespace platform
