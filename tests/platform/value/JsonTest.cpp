/*
 * Checks JSON reading and writing through the Value type: comments are accepted, malformed or too
 * deeply nested text gives an empty result, and output follows JavaScript's rules for undefined.
 */
#include <gtest/gtest.h>

#include "platform/value/Json.h"

using platform::Json;
using platform::Value;

TEST(Json, ReadsDocumentsWithComments) {
    auto v = Json::parse(R"({
        // line comment
        "modes": [ /* block */ {"numCols": 5, "ratio": 0.5, "name": "classic", "on": true, "x": null} ]
    })");
    ASSERT_TRUE(v);
    Value mode = v->get("modes").at(0);
    // A number written without a fraction keeps its integer kind, which the ratio beside it does
    // not need.
    EXPECT_TRUE(mode.get("numCols").isInt());
    EXPECT_EQ(mode.get("numCols").toInt(), 5);
    EXPECT_EQ(mode.get("ratio").toNumber(), 0.5);
    EXPECT_EQ(mode.get("name").toString(), "classic");
    EXPECT_TRUE(mode.get("on").toBool());
    EXPECT_TRUE(mode.get("x").isNull());
}

TEST(Json, MalformedTextIsAnErrorNotACrash) {
    // The last case is two complete documents: text left over after the first is an error too.
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"unterminated", "[1] [2]"}) {
        std::string error;
        EXPECT_FALSE(Json::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(Json::parseOr("{", Value(3)).toInt(), 3);
}

TEST(Json, RefusesExcessiveNesting) {
    std::string deep(100000, '[');
    EXPECT_FALSE(Json::parse(deep));
    // Properly closed arrays one level short of the limit must still parse, so the limit does not
    // reject legal depth.
    std::string ok(Json::kMaxDepth - 1, '[');
    ok += std::string(Json::kMaxDepth - 1, ']');
    EXPECT_TRUE(Json::parse(ok));
}

TEST(Json, WritesLikeTheSourceLanguage) {
    Value obj = Value::object();
    obj.set("a", 1);
    obj.set("b", 1.5);
    // An undefined member is left out of an object, but in a list it is written as null so that
    // later items keep their positions.
    obj.set("skip", Value());
    obj.set("s", "q\"\n");
    obj.set("list", Value::array({Value(), true, Value(nullptr)}));
    EXPECT_EQ(Json::stringify(obj), R"({"a":1,"b":1.5,"s":"q\"\n","list":[null,true,null]})");
    auto back = Json::parse(Json::stringify(obj));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get("s").toString(), "q\"\n");
}
