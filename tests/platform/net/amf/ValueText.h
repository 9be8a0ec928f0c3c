/*
 * Turns a value into one line of text by walking it recursively, so that tests can compare nested
 * data as plain strings and a failure prints both sides. The walk ends only at leaf values, so a
 * value must not contain itself.
 */
#pragma once

#include <cstdio>
#include <string>

#include "platform/value/Value.h"

namespace amftest {

// A text that tells every kind apart (Int from Number, associative arrays from objects), so two
// decoded values compare equal only when they carry the same data.
inline std::string describe(const platform::Value& v) {
    using platform::ValueKind;
    switch (v.kind()) {
        case ValueKind::Undefined:
            return "undefined";
        case ValueKind::Null:
            return "null";
        case ValueKind::Bool:
            return v.toBool() ? "true" : "false";
        case ValueKind::Int:
            return "i" + std::to_string(v.toInt64());
        case ValueKind::Number:
            return "n" + platform::Value::numberToString(v.toNumber());
        case ValueKind::String:
            return "'" + v.stringValue() + "'";
        case ValueKind::Date:
            return "date(" + platform::Value::numberToString(v.dateValue()) + ")";
        case ValueKind::ByteArray: {
            std::string out = "bytes(";
            for (auto b : *v.bytes()) {
                // Two hex digits and the terminating NUL fit in the four bytes. The fixed width
                // keeps byte borders clear: 1 and 0x23 give "0123".
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02x", b);
                out += hex;
            }
            return out + ")";
        }
        case ValueKind::Array: {
            std::string out = "[";
            for (const auto& e : v.elements())
                out += describe(e) + ",";
            // The bar separates the indexed elements from the named ones: an array with element 1
            // and a key k holding 2 gives "[i1,|k:i2,]".
            out += "|";
            auto keys = v.keys();
            // Starts behind the first length() keys, which relies on keys() listing the indices
            // before the names; the indexed elements were already written above.
            for (std::size_t i = v.length(); i < keys.size(); ++i)
                out += keys[i] + ":" + describe(v.get(keys[i])) + ",";
            return out + "]";
        }
        case ValueKind::Object: {
            std::string out = "<" + v.classAlias() + ">{";
            for (const auto& k : v.keys())
                out += k + ":" + describe(v.get(k)) + ",";
            return out + "}";
        }
        default:
            return "?";
    }
}

}  // namespace amftest
