/*
 * Checks the AMF3 reader and writer against byte sequences written by hand, in both directions
 * where the writer has just one form to choose. Further tests cover forms that are only read, full
 * round trips, malformed input and a small input that would unfold into a huge value. The helpers
 * at the top build values and bytes without calling the writer, so a mistake shared by reader and
 * writer would still show. Trees are compared as text through amftest::describe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/amf/Amf3Reader.h"
#include "platform/net/amf/Amf3Writer.h"
#include "platform/net/amf/ValueText.h"
#include "platform/value/Value.h"

using platform::Value;
using platform::net::Amf3Reader;
using platform::net::Amf3Writer;
using Bytes = std::vector<std::uint8_t>;

namespace {

// An empty alias makes an anonymous object, any other a typed one. Entries are set in the order
// given, which the byte comparisons rely on.
Value obj(std::initializer_list<std::pair<const char*, Value>> entries, std::string alias = {}) {
    Value o = Value::object(std::move(alias));
    for (const auto& [k, v] : entries)
        o.set(k, v);
    return o;
}

Value assoc(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value a = Value::array();
    for (const auto& [k, v] : entries)
        a.set(k, v);
    return a;
}

Bytes doubleBytes(std::uint8_t marker, std::uint64_t bits) {
    Bytes out{marker};
    // Shifts by 56 down to 0, which puts the highest byte first as the format wants; the cast
    // keeps the low eight bits of each shift.
    for (int s = 56; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(bits >> s));
    return out;
}

// A U29 as the format describes it, for lengths of three bytes or fewer.
void appendU29(Bytes& out, std::uint32_t v) {
    // Seven bits go into each byte, and a set top bit says that more follow. For example 400001
    // gives 0x98, 0xB5, 0x01. From 0x200000 on a fourth byte would be needed, so callers must stay
    // below that.
    if (v >= 0x4000) out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 14)));
    if (v >= 0x80) out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 7) & 0x7F)));
    out.push_back(static_cast<std::uint8_t>(v & 0x7F));
}

Bytes dateBytes(std::uint64_t bits) {
    Bytes out = doubleBytes(0x08, bits);
    // Goes in after the marker at index 0 and before the eight bytes of the double.
    out.insert(out.begin() + 1, 0x01);  // inline, not a reference
    return out;
}

struct Vector {
    const char* name;
    Value value;
    Bytes bytes;
};

// Written byte by byte from the published AMF3 format, not produced by our writer.
std::vector<Vector> publishedVectors() {
    Value shared = Value::object();
    // The low bit of a length or index tells inline data (1) from a reference (0). In "object
    // reference" the array is object 0 and shared is object 1, so the repeat is 1 shifted left,
    // 0x02. Traits references carry one more flag bit, so index 1 is written 0x05. A four-byte
    // integer keeps eight bits in its last byte: 2097152 becomes 0x80, 0xC0, 0x80, 0x00.
    return {
        {"undefined", Value(), {0x00}},
        {"null", Value(nullptr), {0x01}},
        {"false", Value(false), {0x02}},
        {"true", Value(true), {0x03}},
        {"int 0", Value(0), {0x04, 0x00}},
        {"int 127", Value(127), {0x04, 0x7F}},
        {"int 128", Value(128), {0x04, 0x81, 0x00}},
        {"int 16383", Value(16383), {0x04, 0xFF, 0x7F}},
        {"int 16384", Value(16384), {0x04, 0x81, 0x80, 0x00}},
        {"int 2097151", Value(2097151), {0x04, 0xFF, 0xFF, 0x7F}},
        {"int 2097152", Value(2097152), {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"int max", Value(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"int -1", Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int min", Value(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"double 2^28", Value(268435456.0), doubleBytes(0x05, 0x41B0000000000000ull)},
        {"double 1.5", Value(1.5), doubleBytes(0x05, 0x3FF8000000000000ull)},
        {"string", Value("hello"), {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}},
        {"empty string", Value(""), {0x06, 0x01}},
        {"string reference", Value::array({"a", "a"}), {0x09, 0x05, 0x01, 0x06, 0x03, 'a', 0x06, 0x00}},
        {"empty string not in table",
         Value::array({"", "b", "b"}),
         {0x09, 0x07, 0x01, 0x06, 0x01, 0x06, 0x03, 'b', 0x06, 0x00}},
        {"date", Value::date(1.0), dateBytes(0x3FF0000000000000ull)},
        {"byte array", Value::byteArray({1, 2, 3}), {0x0C, 0x07, 1, 2, 3}},
        {"empty list", Value::array(), {0x09, 0x01, 0x01}},
        {"list", Value::array({1, "x"}), {0x09, 0x05, 0x01, 0x04, 0x01, 0x06, 0x03, 'x'}},
        {"associative array", assoc({{"k", "v"}}), {0x09, 0x01, 0x03, 'k', 0x06, 0x03, 'v', 0x01}},
        {"anonymous object", obj({{"a", 1}}), {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        {"traits reference",
         Value::array({obj({{"a", 1}}), obj({{"b", 2}})}),
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x01, 0x03, 'b', 0x04, 0x02, 0x01}},
        {"typed object", obj({{"x", 5}}, "P"), {0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x05}},
        {"typed and anonymous traits in one table",
         Value::array({obj({{"x", 5}}, "P"), obj({{"a", 1}}), obj({{"x", 6}}, "P"), obj({{"b", 2}})}),
         {0x09, 0x09, 0x01, 0x0A, 0x13, 0x03, 'P',  0x03, 'x',  0x04, 0x05, 0x0A, 0x0B, 0x01, 0x03,
          'a',  0x04, 0x01, 0x01, 0x0A, 0x01, 0x04, 0x06, 0x0A, 0x05, 0x03, 'b',  0x04, 0x02, 0x01}},
        {"object reference", Value::array({shared, shared}), {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}},
    };
}

Bytes withDateRef(Bytes date) {
    // [date, date] where the second is a reference to the first (object table index 1).
    Bytes out{0x09, 0x05, 0x01};
    out.insert(out.end(), date.begin(), date.end());
    // The array itself holds index 0, so the reference to index 1 is 1 shifted left with the low
    // bit clear.
    out.insert(out.end(), {0x08, 0x02});
    return out;
}

}  // namespace

TEST(Amf3Codec, PublishedVectorsDecodeAndOurWriterProducesThem) {
    for (const auto& v : publishedVectors()) {
        std::string error;
        auto decoded = Amf3Reader::decode(v.bytes, &error);
        ASSERT_TRUE(decoded) << v.name << ": " << error;
        EXPECT_EQ(amftest::describe(*decoded), amftest::describe(v.value)) << v.name;
        // Byte equality is stricter than a round trip: the writer must also choose the shortest
        // integer form and refer back to repeated strings, traits and objects just as the table
        // does.
        EXPECT_EQ(Amf3Writer::encode(v.value), v.bytes) << v.name;
    }
    // The greatest integer in the table is 268435455, so this is the first one that no longer
    // fits.
    EXPECT_EQ(Amf3Writer::encode(Value(268435456)), Amf3Writer::encode(Value(268435456.0)))
        << "an integer past 29 bits is written as a double";
}

TEST(Amf3Codec, ReadsFormsOurWriterNeverProduces) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string expected;
    };
    // In an array the named part comes before the dense items, so k is read first although the
    // text shows it last. Sealed members give their names in the traits and only their values in
    // the body; dynamic ones follow as name and value pairs until an empty name.
    Case cases[] = {
        {"xml document as text", {0x07, 0x09, '<', 'a', '/', '>'}, "'<a/>'"},
        {"xml as text", {0x0B, 0x09, '<', 'a', '/', '>'}, "'<a/>'"},
        {"date reference", withDateRef(dateBytes(0)), "[date(0),date(0),|]"},
        {"dense and named parts", {0x09, 0x03, 0x03, 'k', 0x02, 0x01, 0x04, 0x07}, "[i7,|k:false,]"},
        {"sealed and dynamic members",
         {0x0A, 0x1B, 0x03, 'C', 0x03, 's', 0x04, 0x01, 0x03, 'd', 0x04, 0x02, 0x01},
         "<C>{s:i1,d:i2,}"},
        {"byte array reference", {0x09, 0x05, 0x01, 0x0C, 0x03, 0x09, 0x0C, 0x02}, "[bytes(09),bytes(09),|]"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto decoded = Amf3Reader::decode(c.bytes, &error);
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        EXPECT_EQ(amftest::describe(*decoded), c.expected) << c.name;
    }
}

TEST(Amf3Codec, RoundTripsEveryKind) {
    Value nested = obj({{"list", Value::array({1, 2.25, "s", Value(), Value(nullptr), true})},
                        {"assoc", assoc({{"x", "y"}, {"z", Value::array()}})},
                        {"typed", obj({{"a", "1"}, {"b", Value::date(-5)}}, "com.Typed")},
                        {"bytes", Value::byteArray({0, 255})},
                        {"big", Value(std::int64_t{1} << 40)},
                        {"neg", Value(-42)}});
    // Used twice in one array and once more inside an object, so references are needed at
    // different depths.
    Value shared = Value::array({"again"});
    Value values[] = {nested, Value::array({shared, shared, obj({{"s", shared}})}), Value(std::string(300, 'q')),
                      Value::array({obj({{"a", 1}}, "T"), obj({{"a", 2}}, "T")})};
    for (const auto& v : values) {
        auto decoded = Amf3Reader::decode(Amf3Writer::encode(v));
        ASSERT_TRUE(decoded);
        std::string expected = amftest::describe(v);
        // An integer past 29 bits travels as a double.
        if (v.sameReference(nested)) {
            auto at = expected.find("big:i");
            // Only the kind letter changes, from i to n; the digits are expected to stay the same.
            expected.replace(at, 5, "big:n");
        }
        EXPECT_EQ(amftest::describe(*decoded), expected);
    }
    auto repeated = Amf3Reader::decode(Amf3Writer::encode(values[1]));
    EXPECT_TRUE(repeated->at(0).sameReference(repeated->at(1))) << "references keep sharing";
}

TEST(Amf3Codec, MalformedInputIsACleanError) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes deep;
    // Each round opens an array with one dense item and no named part, and the final null fills
    // the innermost. The bytes are otherwise well formed, so only the depth can cause the refusal.
    for (int i = 0; i < 300; ++i)
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // Counts and lengths far beyond the remaining bytes must end in an error, as must a reference
    // to an array that is still being read.
    Case cases[] = {
        {"empty", {}},
        {"string reference past table", {0x06, 0x02}},
        {"object reference past table", {0x0A, 0x00}},
        {"traits reference past table", {0x0A, 0x05}},
        {"array holding itself", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"dense count past the input", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"sealed count past the input", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"string length past the input", {0x06, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"byte array length past the input", {0x0C, 0x09, 0x01}},
        {"externalizable object", {0x0A, 0x07, 0x03, 'E'}},
        {"vector", {0x0D, 0x01}},
        {"dictionary", {0x11, 0x01}},
        {"unknown marker", {0x42}},
        {"truncated double", {0x05, 0x3F, 0xF0}},
        {"truncated u29", {0x04, 0x81}},
        {"missing end of named part", {0x09, 0x01, 0x03, 'k', 0x01}},
        {"nesting too deep", deep},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Amf3Reader::decode(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // Every proper prefix of a valid value is refused too.
    Bytes full = Amf3Writer::encode(obj({{"a", Value::array({1, "two", Value::byteArray({3})})}}));
    // Starts at the empty input and stops one byte short of the whole, so even a value lacking
    // nothing but its end marker is refused.
    for (std::size_t n = 0; n < full.size(); ++n) {
        EXPECT_FALSE(Amf3Reader::decode(Bytes(full.begin(), full.begin() + n))) << n;
    }
}

TEST(Amf3Codec, RepeatedReferencesCannotBuildAHugeValue) {
    // A 60 kB string referenced 200 000 times would decode to 12 GB.
    Bytes bytes{0x09};
    // The low bit marks an inline array, so the count is shifted left by one: 200000 items are
    // written as 400001.
    appendU29(bytes, (200000u << 1) | 1);
    bytes.insert(bytes.end(), {0x01, 0x06});
    appendU29(bytes, (60000u << 1) | 1);
    bytes.insert(bytes.end(), 60000, 'x');
    // Each item is a two-byte reference to string 0. With the inline string that makes 200000
    // items from an input of only 460007 bytes.
    for (int i = 0; i < 199999; ++i)
        bytes.insert(bytes.end(), {0x06, 0x00});
    std::string error;
    EXPECT_FALSE(Amf3Reader::decode(bytes, &error));
    // The exact message shows that the size limit stopped the decoding and not some slip in the
    // bytes built above.
    EXPECT_EQ(error, "decoded value too large");
}
