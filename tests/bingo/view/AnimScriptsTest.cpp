/*
 * Checks the animation scripts held as JSON text in AnimScripts, first as data and then in
 * playback. One table describes the scripts, and two of the tests walk it: one parses the text and
 * checks its frames, the other plays it on a clip with the listed number of children. The
 * remaining test pins single keyframe values by hand. Frames are numbered from 1 and children from
 * 0 throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bingo/view/AnimScripts.h"
#include "core/utils/UIUtils.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using platform::Value;

// One row of expectations for a script. The child count serves both the data check and the clip
// built for playback, so a script that gains a part needs its row changed too.
struct Script {
    const char* name;
    const char* text;
    int frames;
    std::size_t children;
    // Holds for the root and the children alike: either every record carries a rotation or none
    // does.
    bool rotation;
    double rootScale, rootX, rootY;
    // How a screen plays it: the step, then the frames it shows and the stage frames it takes.
    double step;
    // At steps 1 and 2 the last frame is 1 + step * stageFrames: 1 + 2 * 15 = 31. The rows with
    // step 1.5 end at twice their stage frames, 36 after 18 and 80 after 40.
    int lastShown;
    int stageFrames;
};

const Script kScripts[] = {
    {"POW_PLACE", AnimScripts::POW_PLACE, AnimScripts::POW_PLACE_FRAMES, 1, false, 1, 0, 0, 1, 16, 15},
    {"POW_COLLCET", AnimScripts::POW_COLLCET, AnimScripts::POW_COLLCET_FRAMES, 5, false, 1, 0, 0, 1.5, 36, 18},
    {"POW_FREECELL_PLACE", AnimScripts::POW_FREECELL_PLACE, AnimScripts::POW_FREECELL_PLACE_FRAMES, 4, true, 1, 0, 0, 2,
     31, 15},
    {"POW_METER_ICON", AnimScripts::POW_METER_ICON, AnimScripts::POW_METER_ICON_FRAMES, 6, false, 1, 0, 0, 1, 65, 64},
    {"POW_METER_MASK", AnimScripts::POW_METER_MASK, AnimScripts::POW_METER_MASK_FRAMES, 5, true, 1, 0, 0, 1, 100, 99},
    {"CARD_DRAW_5", AnimScripts::CARD_DRAW_5, AnimScripts::CARD_DRAW_5_FRAMES, 10, true, 1, 0, 0, 1, 21, 20},
    {"POP_GAME_SUMMARY_POINTS", AnimScripts::POP_GAME_SUMMARY_POINTS, AnimScripts::POP_GAME_SUMMARY_POINTS_FRAMES, 4,
     true, 0.95, 168.55, 258, 1, 61, 60},
    {"POP_GAME_SUMMARY_CHEST", AnimScripts::POP_GAME_SUMMARY_CHEST, AnimScripts::POP_GAME_SUMMARY_CHEST_FRAMES, 5, true,
     1, 28.45, 26.15, 1.5, 80, 40},
};

// The tolerance is needed because decimals are inexact in binary: 0.29 * 100 comes out slightly
// below 29, and an exact comparison would reject it.
bool twoDecimals(double v) {
    return std::fabs(v * 100 - std::round(v * 100)) < 1e-6;
}
bool onGrid(double v) {
    return std::fabs(v * 20 - std::round(v * 20)) < 1e-6;
}

// Applies the rules shared by root and child records. A failed ASSERT ends only this call, so the
// caller goes on with the next record, and the where text tells which frame and child broke a
// rule.
void checkRecord(const Script& s, const Value& r, bool child, const std::string& where) {
    std::vector<std::string> keys = {"alpha", "scaleX", "scaleY", "x", "y"};
    if (s.rotation) keys.push_back("rotation");
    for (const auto& key : keys) {
        ASSERT_TRUE(r.get(key).isNumber()) << where << " " << key;
        EXPECT_TRUE(twoDecimals(r.get(key).toNumber())) << where << " " << key;
    }
    // Compared both ways, so a stray rotation in a script listed without one fails as well.
    EXPECT_EQ(r.has("rotation"), s.rotation) << where;
    EXPECT_TRUE(onGrid(r.get("x").toNumber()) && onGrid(r.get("y").toNumber())) << where;
    double alpha = r.get("alpha").toNumber();
    EXPECT_TRUE(alpha >= 0 && alpha <= 1) << where;
    if (s.rotation) {
        double rot = r.get("rotation").toNumber();
        // The range is open at -180 and closed at 180, which leaves one spelling for each angle; a
        // half turn is written 180.
        EXPECT_TRUE(rot > -180 && rot <= 180) << where << " " << rot;
    }
    // Filters are checked on children only.
    if (!child) return;
    if (r.has("filters")) {
        ASSERT_EQ(r.get("filters").length(), 1u) << where;
        EXPECT_EQ(r.get("filters").at(0).get("type").toString(), "glow");
    }
}

TEST(AnimScripts, EveryScriptHoldsEveryFrameInFullByTheRules) {
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        std::string text = s.text;
        EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos) << "no whitespace";
        std::string error;
        auto parsed = platform::Json::parse(text, &error);
        ASSERT_TRUE(parsed) << error;
        // Together with the lookup of each number below, the key count proves the frames are
        // exactly 1 to s.frames, with no extras.
        ASSERT_EQ(parsed->keys().size(), static_cast<std::size_t>(s.frames));
        std::size_t at = 0;
        for (int f = 1; f <= s.frames; ++f) {
            // The quotes and colon keep frame 1 from matching inside "11":. The search runs on the
            // raw text because it is the written order that is being checked.
            std::string key = "\"" + std::to_string(f) + "\":";
            auto found = text.find(key, at);
            ASSERT_NE(found, std::string::npos) << f;
            at = found;  // in ascending order
            Value record = parsed->get(std::to_string(f));
            std::string where = std::string(s.name) + " frame " + std::to_string(f);
            checkRecord(s, record, false, where);
            EXPECT_EQ(record.get("currentFrame").toInt(), f);
            // The root record is the same in every frame; the movement is in the children.
            EXPECT_DOUBLE_EQ(record.get("scaleX").toNumber(), s.rootScale);
            EXPECT_DOUBLE_EQ(record.get("x").toNumber(), s.rootX);
            EXPECT_DOUBLE_EQ(record.get("y").toNumber(), s.rootY);
            // The count must hold before the children are indexed below.
            ASSERT_EQ(record.get("children").length(), s.children) << where;
            for (std::size_t c = 0; c < s.children; ++c)
                checkRecord(s, record.get("children").at(c), true, where + " child " + std::to_string(c));
        }
    }
}

TEST(AnimScripts, KeyframesLandWhereTheTablesPutThem) {
    // The script is parsed afresh on each call, which keeps the checks independent of one another.
    auto frame = [](const char* script, int f) { return platform::Json::parse(script)->get(std::to_string(f)); };
    auto child = [&](const char* script, int f, int c) {
        return frame(script, f).get("children").at(static_cast<std::size_t>(c));
    };
    // The placed icon rests at 0.6 and its own size.
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_PLACE, 16, 0).get("alpha").toNumber(), 0.6);
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_PLACE, 16, 0).get("scaleX").toNumber(), 1);
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_PLACE, 1, 0).get("y").toNumber(), -77.6);
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_PLACE, 5, 0).get("y").toNumber(), -38.8) << "half way down";
    // Turns past a half stay in range: the third mask piece runs from just past 180 to -90.
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_METER_MASK, 50, 2).get("rotation").toNumber(), 180);
    // An angle past 180 is written less 360. From 180 at frame 50 to 270, written -90, at frame 75
    // is 3.6 degrees a frame, so frame 51 is 183.6 - 360 = -176.4.
    EXPECT_LT(child(AnimScripts::POW_METER_MASK, 51, 2).get("rotation").toNumber(), -176);
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_METER_MASK, 75, 2).get("rotation").toNumber(), -90);
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_METER_MASK, 76, 2).get("alpha").toNumber(), 0);
    EXPECT_DOUBLE_EQ(child(AnimScripts::POP_GAME_SUMMARY_CHEST, 20, 1).get("rotation").toNumber(), -15);
    // The title rests on its letters and ends on the drawn values only.
    for (int c = 0; c < 10; ++c) {
        // The ten children form five pairs: the even one shows at the start, the odd one at the
        // end.
        EXPECT_DOUBLE_EQ(child(AnimScripts::CARD_DRAW_5, 1, c).get("alpha").toNumber(), c % 2 ? 0 : 1) << c;
        EXPECT_DOUBLE_EQ(child(AnimScripts::CARD_DRAW_5, 21, c).get("alpha").toNumber(), c % 2 ? 1 : 0) << c;
    }
    // A sparkle glows in the frames listed for it, and in the held last frame child 1 still shows.
    EXPECT_TRUE(child(AnimScripts::POW_METER_ICON, 7, 1).has("filters"));
    EXPECT_FALSE(child(AnimScripts::POW_METER_ICON, 45, 1).has("filters"));
    EXPECT_FALSE(child(AnimScripts::POW_METER_ICON, 7, 0).has("filters"));
    EXPECT_DOUBLE_EQ(child(AnimScripts::POW_METER_ICON, 65, 1).get("scaleX").toNumber(), 0.41);
    EXPECT_EQ(child(AnimScripts::POW_METER_ICON, 12, 2).get("filters").at(0).get("color").toInt(), 0x66FFFF);
}

TEST(AnimScripts, EachPlaysOnceOnAClipAtItsStep) {
    platform::display::Stage stage;
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        auto clip = std::make_shared<platform::display::Sprite>();
        for (std::size_t c = 0; c < s.children; ++c)
            clip->addChild(std::make_shared<platform::display::Sprite>());
        // The last argument scales positions, so a root x of 168.55 puts the clip at 337.1.
        auto animator = std::make_shared<core::ScriptAnimator>(clip, Value(s.text), s.frames, 2);
        animator->gotoAndStop(1);
        int ended = 0, ticks = 0;
        std::vector<int> shown;
        // The callback counts endings, and the loop below uses that count to know when to stop.
        core::UIUtils::playScriptAnim(animator, 0, platform::Callback([&] { ++ended; }), false, "", s.step);
        shown.push_back(animator->currentFrame());
        // The limit keeps a script that never ends from hanging the test. It must stay above the
        // largest stageFrames in the table, now 99.
        while (!ended && ticks < 200) {
            // The clip is never added to the stage; ticking the stage is enough to advance the
            // animator.
            stage.tickFrame();
            ++ticks;
            if (!ended) shown.push_back(animator->currentFrame());
        }
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(ticks, s.stageFrames);
        EXPECT_EQ(animator->currentFrame(), s.lastShown);
        EXPECT_EQ(clip->x(), s.rootX * 2) << "positions at the script scale";
        // At step 1.5 the odd frames are skipped, starting with the frame shown right after the
        // play call.
        if (s.step == 1.5) {
            for (int f : shown)
                EXPECT_EQ(f % 2, 0) << f;
        }
    }
}

}  // namespace
}  // namespace bingo
