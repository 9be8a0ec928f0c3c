/*
 * Checks the built-in art registry and the loading spinner made from it. Art is looked up by a
 * name that carries its scale, and a lookup gives either a class that can create a display object
 * or null. The spinner is driven frame by frame against numbers from its animation script, which
 * is parsed once and shared by later instances.
 */
#include <gtest/gtest.h>

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/assets/LoadingAnimation.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

using bingo::EmbeddedAssets_Core;
using bingo::LoadingAnimation;

TEST(EmbeddedAssetsCore, HoldsEveryPieceAtBothScales) {
    std::vector<std::string> names = {"GENERIC_POPUP_SMALL",
                                      "POPUP_REPORT_ISSUE_POPUP",
                                      "POPUP_REPORT_ISSUE_BTN",
                                      "LOGIN_POPUP",
                                      "FB_CONNECT",
                                      "FB_DISCONNECT",
                                      "GUEST_PIC",
                                      "LOADING_ANIMATION"};
    // Counts hits instead of naming misses. Each scale has 8 + 10 + 6 + 5 + 3 = 32 names, so two
    // scales give 64, and the consent popup at 2x makes 65.
    int found = 0;
    for (int s : {1, 2}) {
        std::string x = std::to_string(s) + "x";
        for (const auto& n : names)
            found += EmbeddedAssets_Core::getClass(n + "_" + x) != nullptr;
        for (const char* icon : {"WILD", "LUCKY", "FREECELL", "CHIPS", "COINS", "CHEST", "DRAW5", "MULTI_FREE_CELL",
                                 "DOUBLE_COINS", "BUY"}) {
            // The place of the scale differs by family: ICON_2x_WILD carries it in the middle,
            // LOGIN_POPUP_2x at the end.
            found += EmbeddedAssets_Core::getClass("ICON_" + x + "_" + icon) != nullptr;
        }
        for (const char* anim : {"AWARD_GLOW_1", "AWARD_ANIM_1", "PLACE_TYPE_1_NEW", "COLLECT_TYPE_1", "PLACE_TYPE_1",
                                 "PLACE_TYPE_FREE_CELL"}) {
            found += EmbeddedAssets_Core::getClass("ANIM_" + x + "_" + anim) != nullptr;
        }
        for (const char* anim : {"MAIN", "BAD", "GLOW", "CIRCLE_GLOW", "YELLOW_GLOW"}) {
            found += EmbeddedAssets_Core::getClass("ANIM_BINGO_" + x + "_" + anim) != nullptr;
        }
        for (const char* tut : {"MSG_BOX", "ARROW", "FOCUS"})
            found += EmbeddedAssets_Core::getClass("TUT_" + x + "_" + tut) != nullptr;
    }
    found += EmbeddedAssets_Core::getClass("GDPR_POPUP_2x") != nullptr;
    EXPECT_EQ(found, 65);
    EXPECT_FALSE(EmbeddedAssets_Core::getClass("GDPR_POPUP_1x"));
    EXPECT_FALSE(EmbeddedAssets_Core::getClass("NOTHING_2x"));

    auto popup = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        EmbeddedAssets_Core::getClass("GENERIC_POPUP_SMALL_2x")->create());
    ASSERT_TRUE(popup);
    for (const char* part : {"titleTxt", "contents", "bg", "closeBtn"})
        EXPECT_TRUE(popup->getChildByName(part)) << part;
    auto contents =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->getChildByName("contents"));
    EXPECT_TRUE(contents->getChildByName("btn2"));
    EXPECT_EQ(contents->getChildByName("btn2")->x(), 790);  // 2x of the 1x place
}

TEST(LoadingAnimation, SpinnerFollowsTheScriptAtScaleTwoAndParsesOnce) {
    bingo::UILayout::getNum(bingo::UILayoutKeys::OVERALL_SCALE);
    platform::display::Stage stage;
    auto first = std::make_shared<LoadingAnimation>();
    first->init();
    // Read after the first init, so the later comparison holds whether or not something had parsed
    // the script before this test.
    int parses = LoadingAnimation::scriptParses();
    auto spinner = first->animator();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->totalFrames(), 25);
    EXPECT_TRUE(spinner->isPlaying());
    // Script positions are in 1x units, so the expected x and y are multiplied by this factor,
    // while rotation, alpha and scaleX are not.
    int scale = bingo::UILayout::getNum(bingo::UILayoutKeys::OVERALL_SCALE) >= 2 ? 2 : 1;
    spinner->gotoAndStop(7);
    auto part = spinner->display()->getChildAt(1);
    EXPECT_NEAR(part->x(), 102.95 * scale, 1e-9);
    EXPECT_NEAR(part->y(), -97.2 * scale, 1e-9);
    EXPECT_NEAR(part->rotation(), 90, 1e-9);
    EXPECT_NEAR(part->alpha(), 1, 1e-9);
    EXPECT_NEAR(part->scaleX(), 0.63, 1e-9);  // carried over from frame 1
    EXPECT_NEAR(spinner->display()->getChildAt(0)->alpha(), 0.38, 1e-9);
    // Frame 25 is the last one, so a single stage tick has to wrap the playhead to frame 1.
    spinner->gotoAndPlay(25);
    stage.tickFrame();
    EXPECT_EQ(spinner->currentFrame(), 1);

    auto second = std::make_shared<LoadingAnimation>();
    second->init();
    EXPECT_EQ(LoadingAnimation::scriptParses(), parses);
    // The local spinner pointer keeps the animator alive past cleanUp, so its cleaned state can
    // still be read.
    first->cleanUp();
    EXPECT_TRUE(spinner->isCleaned());
    EXPECT_EQ(first->numChildren(), 0u);
    second->cleanUp();
}
