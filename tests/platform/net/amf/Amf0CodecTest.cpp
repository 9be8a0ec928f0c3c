/*
 * Checks the AMF0 reader against bytes written by hand, then reader and writer together, then
 * input that must be refused. Values are compared through amftest::describe, which turns a whole
 * value tree into one line of text, so a mismatch shows both trees. Sharing does not appear in
 * that text and is checked apart with sameReference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/amf/Amf0Reader.h"
#include "platform/net/amf/Amf0Writer.h"
#include "platform/net/amf/ValueText.h"
#include "platform/value/Value.h"

using platform::Value;
using platform::net::Amf0Reader;
using platform::net::Amf0Writer;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The numbers 1 and 5 as doubles, highest byte first, without the type marker.
const Bytes kOne{0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
const Bytes kFive{0x40, 0x14, 0, 0, 0, 0, 0, 0};

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// Written from the published AMF0 format.
TEST(Amf0Codec, PublishedVectorsDecode) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string expected;
    };
    // In the expected text n marks a number and i an integer; an array lists its dense items
    // before the bar and its named ones after it. In the "reference" case the outer array takes
    // index 0 and the empty object index 1, which is what the closing 0x07, 0x00, 0x01 points to.
    Case cases[] = {
        {"number", cat({{0x00}, kOne}), "n1"},
        {"boolean", {0x01, 0x01}, "true"},
        {"string", {0x02, 0x00, 0x02, 'h', 'i'}, "'hi'"},
        {"object", {0x03, 0x00, 0x01, 'a', 0x05, 0x00, 0x00, 0x09}, "<>{a:null,}"},
        {"null", {0x05}, "null"},
        {"undefined", {0x06}, "undefined"},
        {"ecma array", {0x08, 0, 0, 0, 1, 0x00, 0x01, 'k', 0x02, 0x00, 0x01, 'v', 0x00, 0x00, 0x09}, "[|k:'v',]"},
        {"ecma array with an index key",
         {0x08, 0, 0, 0, 1, 0x00, 0x01, '0', 0x01, 0x00, 0x00, 0x00, 0x09},
         "[false,|]"},
        {"strict array", cat({{0x0A, 0, 0, 0, 1, 0x00}, kOne}), "[n1,|]"},
        {"date", cat({{0x0B}, kOne, {0x00, 0x00}}), "date(1)"},
        {"long string", {0x0C, 0, 0, 0, 2, 'h', 'i'}, "'hi'"},
        {"xml document", {0x0F, 0, 0, 0, 4, '<', 'a', '/', '>'}, "'<a/>'"},
        {"typed object", cat({{0x10, 0x00, 0x01, 'P', 0x00, 0x01, 'x', 0x00}, kFive, {0x00, 0x00, 0x09}}),
         "<P>{x:n5,}"},
        {"reference", {0x0A, 0, 0, 0, 2, 0x03, 0x00, 0x00, 0x09, 0x07, 0x00, 0x01}, "[<>{},<>{},|]"},
        {"switch to AMF3", {0x11, 0x04, 0x05}, "i5"},
        {"AMF3 tables shared in a body", {0x0A, 0, 0, 0, 2, 0x11, 0x06, 0x03, 's', 0x11, 0x06, 0x00}, "['s','s',|]"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto decoded = Amf0Reader::decode(c.bytes, &error);
        // Stops the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        EXPECT_EQ(amftest::describe(*decoded), c.expected) << c.name;
    }
}

TEST(Amf0Codec, RoundTripsEveryKind) {
    Value typed = Value::object("com.Typed");
    typed.set("n", 2.5);
    Value assoc = Value::array();
    assoc.set("k", "v");
    Value shared = Value::object();
    shared.set("s", true);
    Value root = Value::object();
    // Null and undefined sit side by side, as they are separate kinds and must not merge on the
    // way.
    root.set("list", Value::array({1.0, "x", Value(nullptr), Value(), false}));
    root.set("assoc", assoc);
    root.set("typed", typed);
    root.set("date", Value::date(1234.0));
    // Longer than 65535 bytes, the most a 16-bit length can state, so the long string form is
    // needed.
    root.set("long", std::string(70000, 'L'));
    root.set("refs", Value::array({shared, shared}));
    root.set("bytes", Value::byteArray({7, 8}));
    auto decoded = Amf0Reader::decode(Amf0Writer::encode(root));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(amftest::describe(*decoded), amftest::describe(root));
    Value refs = decoded->get("refs");
    // Equal text would also fit two copies; this proves that both items are one object after
    // decoding.
    EXPECT_TRUE(refs.at(0).sameReference(refs.at(1)));
    // AMF0 has one number type: integers come back as numbers.
    EXPECT_EQ(amftest::describe(*Amf0Reader::decode(Amf0Writer::encode(Value(3)))), "n3");
}

TEST(Amf0Codec, MalformedInputIsACleanError) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Most cases are a valid start with one thing wrong. The unfinished object refers to index 0,
    // itself, before its end marker has been read.
    Case cases[] = {
        {"empty", {}},
        {"reference past table", {0x07, 0x00, 0x05}},
        {"reference to an unfinished object", {0x03, 0x00, 0x01, 'a', 0x07, 0x00, 0x00, 0x00, 0x00, 0x09}},
        {"missing object end", {0x03, 0x00, 0x00, 0x05}},
        {"strict array count past the input", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x05}},
        {"string past the input", {0x02, 0x00, 0x09, 'a'}},
        {"long string past the input", {0x0C, 0xFF, 0xFF, 0xFF, 0xF0, 'a'}},
        {"movie clip", {0x04}},
        {"record set", {0x0E}},
        {"lone object end", {0x09}},
        {"bad AMF3 after the switch", {0x11, 0x06, 0x02}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Amf0Reader::decode(c.bytes, &error)) << c.name;
        // A refusal must also leave a message, not just an empty result.
        EXPECT_FALSE(error.empty()) << c.name;
    }
}
