/*
 * Pins down the dynamic Value type, whose conversions and equality follow ECMAScript rules,
 * together with its containers and callbacks. Expected results are mostly held in tables of input
 * and outcome. Objects and arrays are shared by reference when a Value is copied, so a change
 * through one handle shows through the others. The property map behind objects is tested on both
 * sides of the size at which it starts to use an index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/value/PropertyMap.h"
#include "platform/value/Value.h"

using platform::Value;

TEST(ValueText, NumbersReadLikeTheSourceLanguage) {
    struct Case {
        double in;
        const char* text;
    };
    // The exponent form begins at 1e21 and below 1e-6, so 0.000001 is still written out while
    // 1.5e-7 is not. Negative zero loses its sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-7, "-7"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {123456789012, "123456789012"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
        {100, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.in).toString(), c.text) << c.in;
}

TEST(ValueText, TextFormsOfEveryKind) {
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(42).toString(), "42");
    // Undefined and null items become empty text, and the nested array adds its own "2,3", giving
    // 1, nothing, a, nothing, 2,3.
    EXPECT_EQ(Value::array({1, Value(), "a", Value(nullptr), Value::array({2, 3})}).toString(), "1,,a,,2,3");
    EXPECT_EQ(Value::object().toString(), "[object Object]");
    // Just the part after "::" appears in the text.
    EXPECT_EQ(Value::object("com.torvik.vo::RoomVO").toString(), "[object RoomVO]");
}

TEST(ValueConversion, TextToNumber) {
    struct Case {
        const char* in;
        double out;
    };
    const Case cases[] = {
        {"", 0}, {"  12 ", 12}, {"-3.5", -3.5}, {"0x1F", 31}, {"1e3", 1000}, {".5", 0.5}, {"Infinity", INFINITY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.in).toNumber(), c.out) << c.in;
    // "inf" and "nan" are here because C's strtod accepts them, while this conversion must not.
    // Trailing text as in "12px" spoils the whole number; it is not read as 12.
    for (const char* bad : {"abc", "1,2", "12px", "0x", "inf", "nan", "--1"}) {
        EXPECT_TRUE(std::isnan(Value(bad).toNumber())) << bad;
    }
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    // An array converts by way of its text: [7] reads "7", which is the number 7.
    EXPECT_EQ(Value::array({7}).toNumber(), 7);
}

TEST(ValueConversion, IntWrapsAndBoolFollowsTruthiness) {
    // 4294967297 is 2^32 + 1, so wrapping to 32 bits leaves 1. The next line shows that fractions
    // are cut toward zero, not rounded down.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    EXPECT_EQ(Value(NAN).toInt(), 0);
    EXPECT_EQ(Value("12").toInt(), 12);
    EXPECT_FALSE(Value("").toBool());
    // Any text that is not empty counts as true, even one whose number is 0.
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(NAN).toBool());
    EXPECT_TRUE(Value::array().toBool());
    EXPECT_FALSE(Value(nullptr).toBool());
}

TEST(ValueEquality, LooseEqualityToTheEmptyText) {
    const Value empty("");
    struct Case {
        Value v;
        bool equal;
    };
    // Numbers and booleans are compared with the empty text as numbers, where it counts as 0;
    // arrays and objects are compared by their text. So 0 and false match, [null] matches through
    // its text "", and [0] fails because its text is "0".
    const Case cases[] = {
        {Value(""), true},
        {Value(0), true},
        {Value(0.0), true},
        {Value(false), true},
        {Value::array(), true},
        {Value::array({""}), true},
        {Value::array({Value(nullptr)}), true},
        {Value::array({Value(), ""}), false},  // its text form is ","

        {Value(nullptr), false},
        {Value(), false},
        {Value("0"), false},
        {Value(NAN), false},
        {Value(true), false},
        {Value::array({0}), false},
        {Value::object(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.looseEquals(empty), c.equal) << c.v.toString();
}

TEST(ValueEquality, LooseAndStrict) {
    EXPECT_TRUE(Value(nullptr).looseEquals(Value()));
    EXPECT_FALSE(Value(nullptr).strictEquals(Value()));
    EXPECT_TRUE(Value("1").looseEquals(Value(1)));
    // Both sides become the number 1.
    EXPECT_TRUE(Value(true).looseEquals(Value("1")));
    EXPECT_TRUE(Value(1).strictEquals(Value(1.0)));
    EXPECT_FALSE(Value(NAN).looseEquals(Value(NAN)));
    // Two objects are equal only when they are the same one; equal content does not help.
    Value a = Value::object();
    EXPECT_TRUE(a.looseEquals(a));
    EXPECT_FALSE(a.looseEquals(Value::object()));
}

TEST(ValueContainers, ReferencesAreShared) {
    Value obj = Value::object();
    Value alias = obj;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested
    alias.set("chips", 100);
    EXPECT_EQ(obj.get("chips").toInt(), 100);
    // The deep copy has its own storage, so setting chips to 5 there leaves the original at 100.
    Value copy = obj.deepCopy();
    copy.set("chips", 5);
    EXPECT_EQ(obj.get("chips").toInt(), 100);
    EXPECT_TRUE(obj.sameReference(alias));
    EXPECT_FALSE(obj.sameReference(copy));
}

TEST(ValueContainers, ArraysHaveDenseAndNamedParts) {
    Value arr = Value::array({"a"});
    // "1" is the next free index, so the list grows to two items. "01" is not how an index is
    // written and therefore becomes a named entry, which does not count toward length().
    arr.set("1", "b");
    arr.set("name", "x");
    arr.set("01", "named");
    EXPECT_EQ(arr.length(), 2u);
    EXPECT_EQ(arr.at(1).toString(), "b");
    EXPECT_EQ(arr.get("name").toString(), "x");
    EXPECT_EQ(arr.get("01").toString(), "named");
    // Items come first in index order, then named entries in the order they were added.
    EXPECT_EQ((arr.keys()), (std::vector<std::string>{"0", "1", "name", "01"}));
    arr.set("4000000000", 1);  // far past the end: kept as a named entry, not a huge hole
    EXPECT_EQ(arr.length(), 2u);
    EXPECT_TRUE(arr.has("4000000000"));
    // Asking a plain number for a property gives undefined and is not an error.
    EXPECT_TRUE(Value(5).get("x").isUndefined());
}

TEST(ValueContainers, ObjectKeysKeepInsertionOrderAndRemoveDeletes) {
    Value obj = Value::object();
    obj.set("b", 1);
    obj.set("a", 2);
    obj.set("c", 3);
    EXPECT_TRUE(obj.remove("a"));
    EXPECT_FALSE(obj.has("a"));
    EXPECT_EQ(obj.keys(), (std::vector<std::string>{"b", "c"}));
    // A removed key that is set again goes to the end and does not regain its old place.
    obj.set("a", 4);
    EXPECT_EQ(obj.keys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(obj.get("c").toInt(), 3);
}

// Small maps are searched in order and larger ones through an index: both answer alike, as a map
// grows past the index's size, has entries changed and removed, and grows again.
TEST(ValueContainers, ObjectsOfEverySizeFindChangeAndRemoveTheirKeys) {
    constexpr std::size_t indexed = platform::PropertyMap::kIndexedFrom;
    // The sizes sit just below, at and just above the switch to the index, plus one well past it,
    // so that a fault at the border shows.
    for (const std::size_t size : {std::size_t{1}, std::size_t{3}, indexed - 1, indexed, indexed + 1, 3 * indexed}) {
        SCOPED_TRACE(size);
        Value obj = Value::object();
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < size; ++i) {
            expected.push_back("key" + std::to_string(i));
            obj.set(expected.back(), static_cast<int>(i));
        }
        // For size 1 the first and last keys are the same, so this changed entry is also the one
        // removed below.
        obj.set(expected.front(), -1);  // a change keeps the entry's place
        EXPECT_EQ(obj.keys(), expected);
        EXPECT_EQ(obj.get(expected.front()).toInt(), -1);
        EXPECT_TRUE(obj.remove(expected.back()));
        EXPECT_FALSE(obj.remove(expected.back()));
        expected.pop_back();
        // After the last key is dropped, a second one exists only if there were at least three:
        // size 3 leaves key0 and key1, and key1 goes here.
        if (size > 2) {
            EXPECT_TRUE(obj.remove(expected[1]));
            expected.erase(expected.begin() + 1);
        }
        obj.set("later", 7);
        expected.push_back("later");
        EXPECT_EQ(obj.keys(), expected);
        // Skips the first entry, whose value is now -1, and the last, which is "later". For the
        // rest, cutting "key" from the name leaves the value's text: "key4" holds 4. A removal
        // from the middle that left positions out of date would show here as a wrong value.
        for (std::size_t i = 1; i + 1 < expected.size(); ++i)
            EXPECT_EQ(obj.get(expected[i]).toString(), expected[i].substr(3)) << expected[i];
        EXPECT_EQ(obj.get("later").toInt(), 7);
        EXPECT_FALSE(obj.has("key1")) << "removed";
        EXPECT_FALSE(obj.has("missing"));
    }
}

TEST(ValueCallback, CalledWithAsManyArgumentsAsDeclared) {
    int seen = -1;
    platform::Callback none([&] { seen = 0; });
    platform::Callback one([&](const Value& a) { seen = a.toInt(); });
    platform::Callback two([&](const Value& a, const Value& b) { seen = a.toInt() + b.toInt(); });
    EXPECT_EQ(none.arity(), 0);
    EXPECT_EQ(one.arity(), 1);
    EXPECT_EQ(two.arity(), 2);
    // Surplus arguments are dropped, so a function taking none can be called with two.
    none.call({1, 2});
    EXPECT_EQ(seen, 0);
    one.call({7, 2});
    EXPECT_EQ(seen, 7);
    two.call({7});
    EXPECT_EQ(seen, 7);  // the missing second argument is undefined, whose int is 0
    // The int returned by the function comes back from call() as a Value: 4 * 2 gives 8.
    platform::Callback answer([](const Value& a) { return a.toInt() * 2; });
    EXPECT_EQ(Value::function(answer).callback()->call({4}).toInt(), 8);
}
