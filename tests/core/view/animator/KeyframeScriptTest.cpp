/*
 * Checks how KeyframeScript::read turns a JSON script, given as a parsed value or as text, into
 * one pose per frame. The result has as many entries as the requested frame count, and index i
 * holds script frame i + 1. Much of the checking is about what a frame takes over from the one
 * before it, which differs between a frame with its own entry and one without.
 */
#include <gtest/gtest.h>

#include "core/view/animator/KeyframeScript.h"
#include "platform/value/Json.h"

using core::KeyframeScript;
using platform::Json;
using platform::Value;

TEST(KeyframeScript, ShortKeysCarryChildValuesButNotTheSpriteOrFilters) {
    Value script = *Json::parse(R"({
      "1": {"x": 1, "y": 2, "sX": 1, "sY": 1, "a": 1, "r": 0, "cF": 1,
            "ch": [{"x": 10, "y": 20, "sX": 0.5, "sY": 0.5, "r": 30, "a": 1,
                    "f": [{"type": "glow", "a": 0.5, "c": 16711680, "bX": 4, "bY": 5, "q": 2, "s": 3, "i": 1, "k": 0}]},
                   {"x": 5, "y": 6, "sX": 1, "sY": 1, "r": 0, "a": 0.5}]},
      "2": {"cF": 2, "ch": [{"a": 0.12}, {}]},
      "3": {"ch": [{"f": []}, {"x": 7}]}
    })");
    auto frames = KeyframeScript::read(script, 3, KeyframeScript::DATA_FORMAT_2);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].self.x, 1);
    // Filters are optional, and an absent list means something other than an empty one, so
    // presence is checked before the list is read.
    ASSERT_TRUE(frames[0].children[0].filters);
    const auto& glow = (*frames[0].children[0].filters)[0];
    EXPECT_TRUE(glow.inner);
    EXPECT_FALSE(glow.knockout);
    EXPECT_EQ(glow.color, 0xFF0000u);
    EXPECT_EQ(glow.quality, 2);
    EXPECT_EQ(glow.blurY, 5);

    // Frame 2 gives this child only an alpha, so x, scale and rotation come from frame 1.
    const auto& c0 = frames[1].children[0];
    EXPECT_EQ(c0.alpha, 0.12);
    EXPECT_EQ(c0.x, 10);
    EXPECT_EQ(c0.rotation, 30);
    EXPECT_EQ(c0.scaleX, 0.5);
    EXPECT_FALSE(c0.filters);  // filters are not carried
    EXPECT_EQ(frames[1].children[1].alpha, 0.5);
    EXPECT_FALSE(frames[1].self.x);  // nor the sprite's own values

    // Here the script names an empty list, so the optional is set and holds nothing. An animator
    // can then tell "clear the filters" from "leave them alone".
    ASSERT_TRUE(frames[2].children[0].filters);
    EXPECT_TRUE(frames[2].children[0].filters->empty());
    // Carrying goes frame by frame: the 0.12 is from frame 2, not the 1 from frame 1, while the
    // second child's y of 6 passes through frame 2's empty entry.
    EXPECT_EQ(frames[2].children[0].alpha, 0.12);
    EXPECT_EQ(frames[2].children[1].x, 7);
    EXPECT_EQ(frames[2].children[1].y, 6);
}

TEST(KeyframeScript, MissingFramesRepeatThePreviousEntryWithItsLabel) {
    Value script = *Json::parse(R"({
      "1": {"x": 1, "children": [{"x": 1}]},
      "2": {"x": 2, "children": [{"x": 2}]},
      "3": {"x": 3, "children": [{"x": 3}]},
      "4": {"x": 4, "currentFrameLabel": "hold", "children": [{"x": 4}]},
      "6": {"x": 6, "children": [{"x": 6}]},
      "99": {"x": 99}
    })");
    // Eight frames are asked for. Frame 5 has no entry and repeats 4, frames 7 and 8 repeat 6, and
    // entry 99 lies past the count and is not used.
    auto frames = KeyframeScript::read(script, 8, KeyframeScript::DATA_FORMAT_1);
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames[4].self.x, 4);
    EXPECT_EQ(frames[4].label, "hold");
    EXPECT_EQ(frames[4].children[0].x, 4);
    EXPECT_EQ(frames[5].self.x, 6);
    // A label is copied only when a whole entry is repeated. Frame 6 has an entry of its own
    // without a label, so "hold" ends at frame 5.
    EXPECT_FALSE(frames[5].label);
    EXPECT_EQ(frames[6].self.x, 6);  // beyond the last frame: the last pose holds
    EXPECT_EQ(frames[7].self.x, 6);
    EXPECT_TRUE(script.has("5"));  // the filled-in entry is kept in the script
}

TEST(KeyframeScript, LongAndShortKeysReadTheSameFilters) {
    Value longForm = *Json::parse(R"({"1": {"children": [{"alpha": 0.3, "scaleX": 2,
        "filters": [{"type": "blur", "blurX": 3, "blurY": 4, "quality": 3}, {"type": "bevel"}]}]}})");
    Value shortForm = *Json::parse(R"({"1": {"ch": [{"a": 0.3, "sX": 2,
        "f": [{"type": "blur", "bX": 3, "bY": 4, "q": 3}, {"type": "bevel"}]}]}})");
    // The last argument picks the key set: 1 reads the long names and 2 the short ones.
    auto a = KeyframeScript::read(longForm, 1, 1);
    auto b = KeyframeScript::read(shortForm, 1, 2);
    for (const auto* frames : {&a, &b}) {
        const auto& child = (*frames)[0].children[0];
        EXPECT_EQ(child.alpha, 0.3);
        EXPECT_EQ(child.scaleX, 2);
        ASSERT_EQ(child.filters->size(), 1u);  // the unknown type is skipped
        EXPECT_EQ((*child.filters)[0].type, core::ScriptFilter::Type::Blur);
        EXPECT_EQ((*child.filters)[0].quality, 3);
    }
}

TEST(KeyframeScript, TextThatDoesNotParseGivesEmptyFrames) {
    auto frames = KeyframeScript::read(Value("{not json"), 3, 2);
    // Unreadable text still gives the full number of frames, each without values, so a caller can
    // index them as usual.
    ASSERT_EQ(frames.size(), 3u);
    for (const auto& f : frames) {
        EXPECT_FALSE(f.self.x);
        EXPECT_TRUE(f.children.empty());
    }
    // A value that holds text is parsed first, so a script can be passed without parsing it
    // beforehand.
    EXPECT_EQ(KeyframeScript::read(Value(R"({"1": {"x": 5}})"), 1, 1)[0].self.x, 5);
    // A negative frame count gives an empty list.
    EXPECT_TRUE(KeyframeScript::read(Value::object(), -3, 1).empty());
}
