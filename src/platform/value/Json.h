#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace platform {

// JSON text to and from untyped values. Reading allows line and block comments, turns integers
// that fit into Int and every other number into Number, and refuses nesting deeper than
// kMaxDepth. Writing follows the source language's JSON.stringify.
class Json {
public:
    static constexpr int kMaxDepth = 512;

    static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
    // Parse, or the given fallback on malformed text.
    static Value parseOr(std::string_view text, Value fallback);
    static std::string stringify(const Value& value);
};

}  // namespace platform
