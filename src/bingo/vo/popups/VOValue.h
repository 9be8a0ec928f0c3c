/*
 * Turns typed payload fields into platform::Value through one overload set, so that a field list
 * can call voValue on whatever type it holds. The container and pointer templates call voValue
 * again on what they hold, so nested types unwrap layer by layer until a plain overload ends the
 * recursion.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace bingo {

// The untyped form of a payload's typed field, for the field lists that getObject and getArray
// walk: absent texts, objects and functions are null, lists are arrays, objects are natives.
template <typename T>
platform::Value voValue(const std::optional<T>& value);
// These templates are declared ahead of their bodies so that one body can call another defined
// further down, as an optional holding a vector does.
template <typename T>
platform::Value voValue(const std::shared_ptr<T>& object);
template <typename T, std::size_t N>
platform::Value voValue(const std::array<T, N>& list);
template <typename T>
platform::Value voValue(const std::vector<T>& list);

inline platform::Value voValue(const platform::Value& value) {
    return value;
}
// Pass texts as std::string: a bare string literal would pick this overload, since pointer to bool
// is a built-in conversion.
inline platform::Value voValue(bool value) {
    return platform::Value(value);
}
inline platform::Value voValue(int value) {
    return platform::Value(value);
}
inline platform::Value voValue(double value) {
    return platform::Value(value);
}
inline platform::Value voValue(const std::string& value) {
    return platform::Value(value);
}

inline platform::Value voValue(const platform::display::Point& point) {
    auto out = platform::Value::object();
    out.set("x", point.x);
    out.set("y", point.y);
    return out;
}

// Calling an empty std::function throws, so it becomes null, which a receiver can test for.
inline platform::Value voValue(const std::function<void()>& fn) {
    return fn ? platform::Value::function(platform::Callback(fn)) : platform::Value(nullptr);
}

template <typename T>
platform::Value voValue(const std::optional<T>& value) {
    return value ? voValue(*value) : platform::Value(nullptr);
}

// T must be a complete type related to NativeObject, or the cast does not compile. The cast
// pointer shares ownership with the original.
template <typename T>
platform::Value voValue(const std::shared_ptr<T>& object) {
    return object ? platform::Value::native(std::static_pointer_cast<platform::NativeObject>(object))
                  : platform::Value(nullptr);
}

template <typename T, std::size_t N>
platform::Value voValue(const std::array<T, N>& list) {
    auto out = platform::Value::array();
    // Null items are pushed too, so positions survive: {a, null, c} gives three elements with c
    // still at index 2.
    for (const auto& item : list)
        out.push(voValue(item));
    return out;
}

template <typename T>
platform::Value voValue(const std::vector<T>& list) {
    auto out = platform::Value::array();
    for (const auto& item : list)
        out.push(voValue(item));
    return out;
}

}  // namespace bingo
