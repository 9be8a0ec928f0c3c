#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class ArrayData;
class ObjectData;
class Callback;
class NativeObject;

enum class ValueKind { Undefined, Null, Bool, Int, Number, String, Array, Object, ByteArray, Date, Function, Native };

// The untyped value of the game's data: what arrives in documents, messages and remote replies.
// Array, Object, ByteArray, Function and Native are references: copies share one target, so a
// handler that changes a payload changes it for every holder.
class Value {
public:
    using Bytes = std::vector<std::uint8_t>;

    Value() = default;
    Value(std::nullptr_t) : data_(Null{}) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int64_t>(i)) {}
    Value(unsigned i) : data_(static_cast<std::int64_t>(i)) {}
    Value(long i) : data_(static_cast<std::int64_t>(i)) {}
    Value(long long i) : data_(static_cast<std::int64_t>(i)) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}

    static Value array(std::initializer_list<Value> dense = {});
    static Value arrayOf(std::vector<Value> dense);
    static Value object(std::string classAlias = {});
    static Value byteArray(Bytes bytes = {});
    static Value date(double msSinceEpochUtc);
    static Value function(Callback callback);
    static Value native(std::shared_ptr<NativeObject> object);

    ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
    bool isUndefined() const { return kind() == ValueKind::Undefined; }
    bool isNull() const { return kind() == ValueKind::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == ValueKind::Bool; }
    bool isInt() const { return kind() == ValueKind::Int; }
    bool isNumber() const { return isInt() || kind() == ValueKind::Number; }
    bool isString() const { return kind() == ValueKind::String; }
    bool isArray() const { return kind() == ValueKind::Array; }
    bool isObject() const { return kind() == ValueKind::Object; }
    bool isByteArray() const { return kind() == ValueKind::ByteArray; }
    bool isDate() const { return kind() == ValueKind::Date; }
    bool isFunction() const { return kind() == ValueKind::Function; }
    bool isNative() const { return kind() == ValueKind::Native; }
    // Object or Array: something with properties.
    bool isContainer() const { return isObject() || isArray(); }

    // Conversions as the source language's Boolean(), Number(), int() and String() do them.
    bool toBool() const;
    double toNumber() const;
    std::int32_t toInt() const;
    std::int64_t toInt64() const;
    std::string toString() const;

    // Named access on Objects and Arrays; other kinds answer undefined and ignore writes.
    // On an Array a canonical index key ("0", "12") addresses the dense part.
    Value get(std::string_view key) const;
    void set(std::string key, Value value) const;
    bool has(std::string_view key) const;
    bool remove(std::string_view key) const;
    std::vector<std::string> keys() const;

    // Dense part of an Array (length 0 for other kinds).
    std::size_t length() const;
    Value at(std::size_t index) const;
    void setAt(std::size_t index, Value value) const;
    void push(Value value) const;
    const std::vector<Value>& elements() const;

    const std::string& classAlias() const;
    void setClassAlias(std::string alias) const;

    // Only meaningful for the matching kinds; empty or zero otherwise.
    std::shared_ptr<Bytes> bytes() const;
    double dateValue() const;
    std::shared_ptr<Callback> callback() const;
    std::shared_ptr<NativeObject> nativeObject() const;
    template <typename T>
    std::shared_ptr<T> native() const {
        return std::dynamic_pointer_cast<T>(nativeObject());
    }

    // Text of a String value without conversion (empty for other kinds).
    const std::string& stringValue() const;

    bool looseEquals(const Value& other) const;
    bool strictEquals(const Value& other) const;
    bool sameReference(const Value& other) const;
    // The shared data behind an array, object, byte array, function or native value (equal for
    // values that are the same reference); null for the other kinds.
    const void* referenceIdentity() const;

    // A copy that shares nothing with this value (functions and natives stay shared).
    Value deepCopy() const;

    static std::string numberToString(double d);
    static double stringToNumber(std::string_view text);

private:
    struct Null {};
    struct Date {
        double ms;
    };
    using Data = std::variant<std::monostate, Null, bool, std::int64_t, double, std::string, std::shared_ptr<ArrayData>,
                              std::shared_ptr<ObjectData>, std::shared_ptr<Bytes>, Date, std::shared_ptr<Callback>,
                              std::shared_ptr<NativeObject>>;

    Value toPrimitive() const;
    Value deepCopy(int depth) const;
    std::string toStringAt(int depth) const;
    ArrayData* arrayData() const;
    ObjectData* objectData() const;

    Data data_;
};

}  // namespace platform

#include "platform/value/Callback.h"
