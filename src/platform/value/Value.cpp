/*
 * Implements a dynamic value with the conversions, comparisons and property access of an
 * ECMAScript-like language. Arrays, objects, byte arrays, functions and native objects sit behind
 * shared pointers, so copying a Value copies a handle and a change through one handle is seen
 * through the others; deepCopy() makes separate containers. Access that does not suit the kind
 * gives undefined, an empty result or no effect instead of an error. Conversions build on each
 * other: loose equality uses toPrimitive() and toNumber(), and arrays become numbers by way of
 * their text.
 */
#include "platform/value/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/value/ArrayData.h"
#include "platform/value/NativeObject.h"
#include "platform/value/ObjectData.h"

namespace platform {

namespace {

// Nesting beyond this is treated as a cycle or hostile input when walking a value.
constexpr int kMaxDepth = 256;
// An index write further than this past the end becomes a named entry instead of a huge hole.
constexpr std::size_t kMaxIndexGap = 65536;

const std::string kEmptyString;
const std::vector<Value> kNoElements;

// Accepts only the canonical spelling of an array index, so "7" is an index while "07", "+7" and
// "7.0" stay names. The largest index is 4294967294. The index argument is written only on
// success.
bool parseIndex(std::string_view key, std::size_t& index) {
    // Ten digits are enough for the largest index and keep the 64-bit sum below from overflowing.
    if (key.empty() || key.size() > 10) return false;
    if (key.size() > 1 && key[0] == '0') return false;
    std::uint64_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (v >= 4294967295ull) return false;
    index = static_cast<std::size_t>(v);
    return true;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A decimal literal as the source language accepts it: [+-] digits [. digits] [e[+-]digits].
bool isDecimalLiteral(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Digits may stand on either side of the point, so "5." and ".5" pass, but "." alone does not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++expDigits;
        }
        // An exponent mark needs digits after it: "1e3" passes, "1e" and "1e+" do not.
        if (expDigits == 0) return false;
    }
    // Anything left over, as in "12px", makes the whole text invalid.
    return i == s.size();
}

std::string dateText(double ms) {
    if (!std::isfinite(ms)) return "Invalid Date";
    // Rounding down matters before 1970: -1 ms belongs to second -1, 23:59:59 on 31 December 1969,
    // while truncation would give second 0.
    std::time_t secs = static_cast<std::time_t>(std::floor(ms / 1000.0));
    std::tm tm{};
    // The text is in UTC, which the fixed GMT+0000 in the format relies on.
    gmtime_r(&secs, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a %b %e %H:%M:%S GMT+0000 %Y", &tm);
    return buf;
}

}  // namespace

Value Value::array(std::initializer_list<Value> dense) {
    return arrayOf(std::vector<Value>(dense));
}

Value Value::arrayOf(std::vector<Value> dense) {
    Value v;
    auto data = std::make_shared<ArrayData>();
    data->dense = std::move(dense);
    v.data_ = std::move(data);
    return v;
}

Value Value::object(std::string classAlias) {
    Value v;
    auto data = std::make_shared<ObjectData>();
    data->classAlias = std::move(classAlias);
    v.data_ = std::move(data);
    return v;
}

Value Value::byteArray(Bytes bytes) {
    Value v;
    v.data_ = std::make_shared<Bytes>(std::move(bytes));
    return v;
}

Value Value::date(double msSinceEpochUtc) {
    Value v;
    v.data_ = Date{msSinceEpochUtc};
    return v;
}

Value Value::function(Callback callback) {
    Value v;
    v.data_ = std::make_shared<Callback>(std::move(callback));
    return v;
}

Value Value::native(std::shared_ptr<NativeObject> object) {
    // A null pointer becomes a Null value, so a Value made here as native holds an object.
    if (!object) return Value(nullptr);
    Value v;
    v.data_ = std::move(object);
    return v;
}

// Returns null for other kinds, which callers use as their kind test. The pointer allows writing
// although the method is const, because a Value is a handle and its constness does not cover the
// shared storage.
ArrayData* Value::arrayData() const {
    auto* p = std::get_if<std::shared_ptr<ArrayData>>(&data_);
    return p ? p->get() : nullptr;
}

ObjectData* Value::objectData() const {
    auto* p = std::get_if<std::shared_ptr<ObjectData>>(&data_);
    return p ? p->get() : nullptr;
}

bool Value::toBool() const {
    switch (kind()) {
        case ValueKind::Undefined:
        case ValueKind::Null:
            return false;
        case ValueKind::Bool:
            return std::get<bool>(data_);
        case ValueKind::Int:
            return std::get<std::int64_t>(data_) != 0;
        case ValueKind::Number: {
            double d = std::get<double>(data_);
            // NaN counts as false, like both zeros.
            return d != 0 && !std::isnan(d);
        }
        case ValueKind::String:
            // Only the empty string is false; "0" and "false" are true.
            return !std::get<std::string>(data_).empty();
        default:
            // Reference kinds and dates are true whatever they contain, even an empty array.
            return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case ValueKind::Undefined:
            return std::numeric_limits<double>::quiet_NaN();
        case ValueKind::Null:
            return 0;
        case ValueKind::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case ValueKind::Int:
            return static_cast<double>(std::get<std::int64_t>(data_));
        case ValueKind::Number:
            return std::get<double>(data_);
        case ValueKind::String:
            return stringToNumber(std::get<std::string>(data_));
        case ValueKind::Date:
            return std::get<Date>(data_).ms;
        case ValueKind::Array:
            // Goes through the joined text: an empty array gives "" and so 0, [5] gives 5, and
            // [1,2] gives "1,2" and so NaN.
            return stringToNumber(toString());
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

// Wraps to 32 bits instead of saturating: 4294967297 gives 1 and 2147483648 gives -2147483648. NaN
// and the infinities give 0.
std::int32_t Value::toInt() const {
    if (isInt()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::get<std::int64_t>(data_)));
    double d = toNumber();
    if (!std::isfinite(d)) return 0;
    // The remainder is taken as a double first, since casting a double that is out of range to an
    // integer is undefined. For -1.5, truncation gives -1, adding 4294967296 gives 4294967295, and
    // the casts turn that into -1.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

// Unlike toInt(), this clamps at the ends of the range, so positive infinity gives the largest
// value. NaN gives 0.
std::int64_t Value::toInt64() const {
    if (isInt()) return std::get<std::int64_t>(data_);
    double d = toNumber();
    if (std::isnan(d)) return 0;
    // The constant rounds to 2 to the 63rd as a double, one above the largest int64, so the
    // comparison has to include equality before the cast.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::string Value::numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and loses its sign here.
    if (d == 0) return "0";
    std::string out;
    if (d < 0) {
        out = "-";
        d = -d;
    }
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same number.
    // Only the digits and the exponent are taken from it; the layout is chosen below.
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    // k is the number of digits and n the place of the decimal point counted from the first digit.
    // 1234.5 arrives as 1.2345e+03, so the digits are 12345, k is 5 and n is 4.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    // A whole number, padded with zeros: 1500 has digits 15 and n 4, so two zeros follow. From
    // 1e21 on, n exceeds 21 and the exponent form is used.
    if (k <= n && n <= 21) {
        out += digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 12345 with n 4 gives 1234.5.
        out += digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // Small fractions get -n zeros after the point: 0.00015 has digits 15 and n -3, which
        // gives "0." then "000" then "15".
        out += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        // Exponent form, with a point only when there is more than one digit: 1e-7 has n -6 and
        // comes out as "1e-7".
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return out;
}

double Value::stringToNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b]))
        ++b;
    while (e > b && isSpace(text[e - 1]))
        --e;
    std::string_view s = text.substr(b, e - b);
    // Empty or blank text counts as 0, not NaN.
    if (s.empty()) return 0;
    // Hex takes no sign, and "0x" without digits falls through to the decimal check, which refuses
    // it. "0x1F" gives 1 * 16 + 15 = 31.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            char c = s[i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::numeric_limits<double>::quiet_NaN();
            v = v * 16 + digit;
        }
        return v;
    }
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    // Checked first because strtod alone would accept more, such as "nan" or "inf", and would stop
    // quietly at trailing text.
    if (!isDecimalLiteral(s)) return std::numeric_limits<double>::quiet_NaN();
    // The view need not end in a zero byte, which strtod relies on, so it is copied into a string.
    return std::strtod(std::string(s).c_str(), nullptr);
}

std::string Value::toString() const {
    return toStringAt(0);
}

std::string Value::toStringAt(int depth) const {
    switch (kind()) {
        case ValueKind::Undefined:
            return "undefined";
        case ValueKind::Null:
            return "null";
        case ValueKind::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case ValueKind::Int:
            return std::to_string(std::get<std::int64_t>(data_));
        case ValueKind::Number:
            return numberToString(std::get<double>(data_));
        case ValueKind::String:
            return std::get<std::string>(data_);
        case ValueKind::Array: {
            // Ends the recursion when an array contains itself.
            if (depth > kMaxDepth) return {};
            std::string out;
            bool first = true;
            for (const auto& el : arrayData()->dense) {
                if (!first) out += ',';
                first = false;
                // Null and undefined elements leave an empty place between commas: [1, null, 2]
                // gives "1,,2".
                if (!el.isNullish()) out += el.toStringAt(depth + 1);
            }
            return out;
        }
        case ValueKind::Object: {
            const std::string& alias = objectData()->classAlias;
            if (alias.empty()) return "[object Object]";
            // Only the part after the last ':' or '.' is shown, so the alias "a.b::C" gives
            // "[object C]".
            auto cut = alias.find_last_of(":.");
            return "[object " + (cut == std::string::npos ? alias : alias.substr(cut + 1)) + "]";
        }
        case ValueKind::ByteArray: {
            const auto& b = *std::get<std::shared_ptr<Bytes>>(data_);
            // The bytes are taken as they are, with no change of encoding; zero bytes are kept.
            return std::string(b.begin(), b.end());
        }
        case ValueKind::Date:
            return dateText(std::get<Date>(data_).ms);
        case ValueKind::Function:
            return "function Function() {}";
        case ValueKind::Native:
            return "[object Object]";
    }
    return {};
}

Value Value::get(std::string_view key) const {
    if (auto* obj = objectData()) {
        const Value* v = obj->properties.find(key);
        return v ? *v : Value();
    }
    if (auto* arr = arrayData()) {
        std::size_t index;
        // The dense part comes first. An index beyond its end is still looked up among the named
        // entries, because set() may have stored it there.
        if (parseIndex(key, index) && index < arr->dense.size()) return arr->dense[index];
        const Value* v = arr->named.find(key);
        return v ? *v : Value();
    }
    return Value();
}

// Does nothing on a value that is neither an object nor an array.
void Value::set(std::string key, Value value) const {
    if (auto* obj = objectData()) {
        obj->properties.set(std::move(key), std::move(value));
        return;
    }
    if (auto* arr = arrayData()) {
        std::size_t index;
        // On an empty array, "65536" still extends the dense part and "65537" becomes a named
        // entry. The bound equals the one in setAt(), which would drop a larger index.
        if (parseIndex(key, index) && index <= arr->dense.size() + kMaxIndexGap) {
            setAt(index, std::move(value));
            return;
        }
        arr->named.set(std::move(key), std::move(value));
    }
}

bool Value::has(std::string_view key) const {
    if (auto* obj = objectData()) return obj->properties.find(key) != nullptr;
    if (auto* arr = arrayData()) {
        std::size_t index;
        // A position below the length counts as present even if it holds undefined.
        if (parseIndex(key, index) && index < arr->dense.size()) return true;
        return arr->named.find(key) != nullptr;
    }
    return false;
}

bool Value::remove(std::string_view key) const {
    if (auto* obj = objectData()) return obj->properties.remove(key);
    if (auto* arr = arrayData()) {
        std::size_t index;
        if (parseIndex(key, index) && index < arr->dense.size()) {
            // The slot is emptied but not taken out, so later elements keep their indexes and the
            // length does not change.
            arr->dense[index] = Value();
            return true;
        }
        return arr->named.remove(key);
    }
    return false;
}

std::vector<std::string> Value::keys() const {
    if (auto* obj = objectData()) return obj->properties.keys();
    if (auto* arr = arrayData()) {
        std::vector<std::string> out;
        out.reserve(arr->dense.size() + arr->named.size());
        // Dense indexes come first, in rising order and including empty slots; named entries
        // follow in the order they were added.
        for (std::size_t i = 0; i < arr->dense.size(); ++i)
            out.push_back(std::to_string(i));
        for (auto& k : arr->named.keys())
            out.push_back(std::move(k));
        return out;
    }
    return {};
}

std::size_t Value::length() const {
    auto* arr = arrayData();
    return arr ? arr->dense.size() : 0;
}

Value Value::at(std::size_t index) const {
    auto* arr = arrayData();
    return arr && index < arr->dense.size() ? arr->dense[index] : Value();
}

void Value::setAt(std::size_t index, Value value) const {
    auto* arr = arrayData();
    if (!arr) return;
    if (index >= arr->dense.size()) {
        // Too far past the end, the write is silently dropped, with no named entry as set() would
        // make.
        if (index > arr->dense.size() + kMaxIndexGap) return;
        // The gap fills with undefined values.
        arr->dense.resize(index + 1);
    }
    arr->dense[index] = std::move(value);
}

void Value::push(Value value) const {
    if (auto* arr = arrayData()) arr->dense.push_back(std::move(value));
}

// Refers directly into the shared storage, so growing the array through any handle may invalidate
// references to its elements. Other kinds give a shared empty list.
const std::vector<Value>& Value::elements() const {
    auto* arr = arrayData();
    return arr ? arr->dense : kNoElements;
}

const std::string& Value::classAlias() const {
    auto* obj = objectData();
    return obj ? obj->classAlias : kEmptyString;
}

void Value::setClassAlias(std::string alias) const {
    if (auto* obj = objectData()) obj->classAlias = std::move(alias);
}

// Hands out the buffer itself, not a copy, so writes to it show in each Value that shares it.
std::shared_ptr<Value::Bytes> Value::bytes() const {
    auto* p = std::get_if<std::shared_ptr<Bytes>>(&data_);
    return p ? *p : nullptr;
}

double Value::dateValue() const {
    auto* p = std::get_if<Date>(&data_);
    return p ? p->ms : std::numeric_limits<double>::quiet_NaN();
}

std::shared_ptr<Callback> Value::callback() const {
    auto* p = std::get_if<std::shared_ptr<Callback>>(&data_);
    return p ? *p : nullptr;
}

std::shared_ptr<NativeObject> Value::nativeObject() const {
    auto* p = std::get_if<std::shared_ptr<NativeObject>>(&data_);
    return p ? *p : nullptr;
}

// The reference points into this Value, so it must not outlive it or be kept across an assignment
// to it. Unlike toString(), this converts nothing and gives an empty string for other kinds.
const std::string& Value::stringValue() const {
    auto* p = std::get_if<std::string>(&data_);
    return p ? *p : kEmptyString;
}

// Compares storage, not content: two arrays with equal elements differ unless they are handles to
// the same one. Kinds without shared storage give false, even when a value is compared with
// itself.
bool Value::sameReference(const Value& other) const {
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case ValueKind::Array:
            return arrayData() == other.arrayData();
        case ValueKind::Object:
            return objectData() == other.objectData();
        case ValueKind::ByteArray:
            return bytes() == other.bytes();
        case ValueKind::Function:
            return callback() == other.callback();
        case ValueKind::Native:
            return nativeObject() == other.nativeObject();
        default:
            return false;
    }
}

// The address holds no ownership. It identifies the storage only while some Value keeps that
// alive, since a later allocation may reuse it.
const void* Value::referenceIdentity() const {
    switch (kind()) {
        case ValueKind::Array:
            return arrayData();
        case ValueKind::Object:
            return objectData();
        case ValueKind::ByteArray:
            return bytes().get();
        case ValueKind::Function:
            return callback().get();
        case ValueKind::Native:
            return nativeObject().get();
        default:
            return nullptr;
    }
}

bool Value::strictEquals(const Value& other) const {
    // Comes before the kind test because Int 1 and Number 1.0 are equal though their kinds differ.
    // NaN equals nothing, itself included.
    if (isNumber() && other.isNumber()) {
        // Two Ints are compared as integers, as doubles would make 9007199254740993 equal to
        // 9007199254740992.
        if (isInt() && other.isInt()) return std::get<std::int64_t>(data_) == std::get<std::int64_t>(other.data_);
        return toNumber() == other.toNumber();
    }
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case ValueKind::Undefined:
        case ValueKind::Null:
            return true;
        case ValueKind::Bool:
            return std::get<bool>(data_) == std::get<bool>(other.data_);
        case ValueKind::String:
            return std::get<std::string>(data_) == std::get<std::string>(other.data_);
        case ValueKind::Date:
            // Dates compare by time; sameReference() would give false for them.
            return std::get<Date>(data_).ms == std::get<Date>(other.data_).ms;
        default:
            return sameReference(other);
    }
}

Value Value::toPrimitive() const {
    // A date becomes its milliseconds, while the other non-primitive kinds become text. The result
    // is never a reference kind, which lets looseEquals() end.
    if (isDate()) return Value(dateValue());
    if (isArray() || isObject() || isByteArray() || isFunction() || isNative()) return Value(toString());
    return *this;
}

bool Value::looseEquals(const Value& other) const {
    // Null and undefined equal each other and nothing else, so null does not equal 0.
    if (isNullish() || other.isNullish()) return isNullish() && other.isNullish();
    if (isNumber() && other.isNumber()) return strictEquals(other);
    if (kind() == other.kind()) return strictEquals(other);
    // A boolean is compared as a number: true against "1" becomes 1 against "1", then 1 == 1.
    if (isBool()) return Value(toNumber()).looseEquals(other);
    if (other.isBool()) return looseEquals(Value(other.toNumber()));
    const bool primitive = isNumber() || isString();
    const bool otherPrimitive = other.isNumber() || other.isString();
    if (primitive && otherPrimitive) return toNumber() == other.toNumber();
    // A reference or date against a number or string is reduced to a primitive and compared again:
    // [5] against 5 becomes "5" against 5, which is equal.
    if (primitive) return looseEquals(other.toPrimitive());
    if (otherPrimitive) return toPrimitive().looseEquals(other);
    // Two non-primitives of different kinds are never equal.
    return false;
}

Value Value::deepCopy() const {
    return deepCopy(0);
}

Value Value::deepCopy(int depth) const {
    // Deeper levels become undefined, which also stops the copying of cyclic data.
    if (depth > kMaxDepth) return Value();
    if (auto* arr = arrayData()) {
        Value copy = Value::array();
        auto* dst = copy.arrayData();
        dst->dense.reserve(arr->dense.size());
        // Each occurrence is copied by itself, so a container reached along two paths becomes two
        // separate copies.
        for (const auto& el : arr->dense)
            dst->dense.push_back(el.deepCopy(depth + 1));
        for (const auto& [k, v] : arr->named.entries())
            dst->named.set(k, v.deepCopy(depth + 1));
        return copy;
    }
    if (auto* obj = objectData()) {
        Value copy = Value::object(obj->classAlias);
        auto* dst = copy.objectData();
        for (const auto& [k, v] : obj->properties.entries())
            dst->properties.set(k, v.deepCopy(depth + 1));
        return copy;
    }
    // The buffer is duplicated, so writes to the copy do not reach the original.
    if (isByteArray()) return Value::byteArray(*bytes());
    // Functions and native objects stay shared with the original, even inside a deep copy.
    return *this;
}

}  // namespace platform
