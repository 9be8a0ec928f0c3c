/*
 * Checks script playback on display objects, the UIUtils helpers for clips, colours and child
 * removal, and the Tweener chain. An animator poses the children of a symbol by index from the
 * frames KeyframeScript reads, and moves only when told to or when a frame event arrives. The
 * tests drive time by hand: Stage::tickFrame sends one frame event, and Host::advance moves a
 * virtual clock by milliseconds.
 */
#include <gtest/gtest.h>

#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/value/Json.h"

using core::ScriptAnimator;
using core::UIUtils;
using platform::Value;
using namespace platform::display;

namespace {

// A sprite with two children, the second a clip as long as the script.
std::shared_ptr<Sprite> generatedSymbol(int clipFrames) {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Sprite>());
    auto clip = std::make_shared<MovieClip>();
    // The clip's length matters: a clip as long as the script is stepped along with it, so callers
    // choose the count to match the script or not.
    clip->setTotalFrames(clipFrames);
    sprite->addChild(clip);
    return sprite;
}

// Entries 4 and 6 are left out on purpose. Read as six frames, 4 repeats 3 together with its label
// and 6 repeats 5.
const char* kShortScript = R"({
  "1": {"x": 0, "y": 0, "cF": 1, "ch": [
        {"x": 10.5, "y": 2, "sX": 0.5, "sY": 0.5, "r": 15, "a": 1, "f": [{"type": "glow", "c": 255, "i": 1}]},
        {"x": 1, "y": 1, "sX": 1, "sY": 1, "r": 0, "a": 1}]},
  "2": {"cF": 2, "ch": [{"a": 0.12}, {}]},
  "3": {"cF": 3, "currentFrameLabel": "mid", "ch": [{"x": 20}, {"x": 3}]},
  "5": {"cF": 5, "ch": [{"f": []}, {}]}
})";

}  // namespace

TEST(ScriptAnimator, PlaysAShortKeyScriptWithCarriedValuesLabelsAndGoto) {
    auto symbol = generatedSymbol(6);
    auto animator = std::make_shared<ScriptAnimator>(symbol, Value(kShortScript), 6, 2, ScriptAnimator::DATA_FORMAT_2);
    auto part = symbol->getChildAt(0);
    auto clip = std::dynamic_pointer_cast<MovieClip>(symbol->getChildAt(1));
    EXPECT_EQ(part->x(), 0);  // nothing renders before the first frame move
    animator->gotoAndStop(1);
    // The script scale of 2 applies to positions, 10.5 * 2 = 21, and not to the child's own scale,
    // which stays 0.5 as written.
    EXPECT_EQ(part->x(), 21);  // scaled by the script scale
    EXPECT_EQ(part->scaleX(), 0.5);
    ASSERT_EQ(part->filters().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<GlowFilter>(part->filters()[0])->inner);
    animator->nextFrame();
    EXPECT_EQ(part->alpha(), 0.12);
    EXPECT_EQ(part->x(), 21);
    EXPECT_EQ(part->filters().size(), 1u);  // a frame without filters leaves them
    EXPECT_EQ(clip->currentFrame(), 2);     // a clip as long as the script keeps in step
    // Frames 3 and 4 both carry "mid", and the search settles on the later one.
    animator->gotoAndStopToFrame("mid");
    EXPECT_EQ(animator->currentFrame(), 4);  // frame 4 repeats frame 3 with its label
    EXPECT_EQ(animator->currentFrameLabel(), "mid");
    animator->gotoAndStop(5);
    EXPECT_TRUE(part->filters().empty());  // an empty list clears them
    // Frame 5 gives no x, so the 20 of frame 3 is carried through frame 4 and scaled to 40.
    EXPECT_EQ(part->x(), 40);
    // A frame past the end goes to frame 1, and so does 0. Stepping back from frame 1 stays there,
    // while stepping on from frame 6 wraps round to 1.
    animator->gotoAndStop(7);
    EXPECT_EQ(animator->currentFrame(), 1);
    animator->gotoAndStop(0);
    EXPECT_EQ(animator->currentFrame(), 1);
    animator->prevFrame();
    EXPECT_EQ(animator->currentFrame(), 1);
    animator->gotoAndStop(6);
    animator->nextFrame();
    EXPECT_EQ(animator->currentFrame(), 1);
    EXPECT_FALSE(animator->getFrameLable(9));
}

// Animators of one read script play it as one given the text would, and an animator's clean-up
// leaves the script to the others.
TEST(ScriptAnimator, AScriptReadOnceIsSharedByItsAnimators) {
    // The shared script already fixes the frame count and key format, so these animators are given
    // only the symbol, the script and the position scale.
    const auto read = core::KeyframeScript::readShared(Value(kShortScript), 6, ScriptAnimator::DATA_FORMAT_2);
    auto first = std::make_shared<ScriptAnimator>(generatedSymbol(6), read, 2);
    auto second = std::make_shared<ScriptAnimator>(generatedSymbol(6), read, 2);
    auto fromText =
        std::make_shared<ScriptAnimator>(generatedSymbol(6), Value(kShortScript), 6, 2, ScriptAnimator::DATA_FORMAT_2);
    EXPECT_EQ(first->totalFrames(), 6);
    // Cleaning one animator before the others play shows that it lets go of its own hold on the
    // frames and leaves the shared data intact.
    first->cleanUp();
    EXPECT_FALSE(first->getFrameLable(3)) << "a cleaned animator has no frames to read";
    // These frames cover the first pose, a labelled frame and the one that clears the filters.
    for (unsigned frame : {1u, 3u, 5u}) {
        second->gotoAndStop(frame);
        fromText->gotoAndStop(frame);
        const auto part = second->display()->getChildAt(0), same = fromText->display()->getChildAt(0);
        EXPECT_EQ(part->x(), same->x()) << frame;
        EXPECT_EQ(part->alpha(), same->alpha()) << frame;
        EXPECT_EQ(part->filters().size(), same->filters().size()) << frame;
        EXPECT_EQ(second->currentFrameLabel(), fromText->currentFrameLabel()) << frame;
    }
    // A fixed value guards against both animators agreeing on a wrong pose: 20 * 2 = 40.
    EXPECT_EQ(second->display()->getChildAt(0)->x(), 40);
}

TEST(ScriptAnimator, PlaybackLoopsOnFrameEventsAndStopsAtALabel) {
    // The animators below are not added to this stage, yet its ticks advance them, because frame
    // events also reach objects outside the display list.
    Stage stage;
    auto symbol = generatedSymbol(3);
    Value script = Value::object();
    for (int f = 1; f <= 20; ++f) {
        Value entry = *platform::Json::parse(R"({"ch": [{"x": )" + std::to_string(f) + "}]}");
        if (f == 6) entry.set("currentFrameLabel", "six");
        script.set(std::to_string(f), entry);
    }
    auto animator = std::make_shared<ScriptAnimator>(symbol, script, 20, 1, ScriptAnimator::DATA_FORMAT_2);
    int done = 0;
    UIUtils::playScriptAnim(animator, 1, platform::Callback([&] { ++done; }), false, "six", 3);
    EXPECT_EQ(animator->currentFrame(), 4);
    stage.tickFrame();  // frames 4 to 7 hold the label: the pass ends on frame 4
    EXPECT_EQ(done, 1);
    EXPECT_EQ(animator->currentFrame(), 4);

    auto again = std::make_shared<ScriptAnimator>(generatedSymbol(3), script, 20, 1, 2);
    // This counts callbacks, not loops. Two passes are asked for and the callback is due once,
    // after the second.
    int passes = 0;
    auto parent = std::make_shared<Sprite>();
    parent->addChild(again);
    UIUtils::playScriptAnim(again, 2, platform::Callback([&] { ++passes; }), true);
    // Two passes of 20 frames fit within 60 ticks, and the bound keeps the test from hanging if
    // the callback does not come.
    for (int i = 0; i < 60 && passes == 0; ++i)
        stage.tickFrame();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(again->currentFrame(), 20);
    EXPECT_FALSE(again->parent());  // removed before its callback

    auto cleaned = std::make_shared<ScriptAnimator>(generatedSymbol(3), script, 20, 1, 2);
    int never = 0;
    UIUtils::playScriptAnim(cleaned, 0, platform::Callback([&] { ++never; }));
    cleaned->cleanUp();
    // Thirty ticks are more than one pass of 20 frames, so playback that outlived the clean-up
    // would have had time to finish a pass.
    for (int i = 0; i < 30; ++i)
        stage.tickFrame();
    EXPECT_EQ(never, 0);
}

TEST(UIUtils, ClipPlaybackPassesAndColourHelpers) {
    Stage stage;
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(10);
    clip->gotoAndStop(1);
    int done = 0;
    UIUtils::playAnim(clip, 2, platform::Callback([&] { ++done; }));
    for (int i = 0; i < 30 && !done; ++i)
        stage.tickFrame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(clip->currentFrame(), 10);

    auto grey = UIUtils::adjustColorMatrix(0, 0, 0, -100);
    // The matrix is stored in rows of five, one row per output channel, so indices 0 and 5 are the
    // weight of red in the red and green outputs, and 1 and 6 that of green.
    EXPECT_NEAR(grey[0], grey[5], 1e-9);  // every channel the same mix: grey
    EXPECT_NEAR(grey[1], grey[6], 1e-9);
    auto same = UIUtils::adjustColorMatrix(0, 0, 0, 0);
    // In a 4 x 5 matrix the diagonal falls at 0, 6, 12 and 18, the multiples of 6. No adjustment
    // must give the identity.
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(same[static_cast<std::size_t>(i)], i % 6 == 0 ? 1 : 0, 1e-9) << i;

    // Channel by channel: half-way from red to blue is a purple, not a green carried over.
    auto tint = UIUtils::interpolateColor(0xFF0000, 1, 0x0000FF, 1, 0.5);
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_DOUBLE_EQ(tint.redOffset, 127);
    EXPECT_DOUBLE_EQ(tint.greenOffset, 0);
    EXPECT_DOUBLE_EQ(tint.blueOffset, 127);
    EXPECT_EQ(UIUtils::halvedAsInteger(201), 100);
    // Halving rounds down and not towards zero: -1.5 becomes -2, where integer division in C++
    // would give -1.
    EXPECT_EQ(UIUtils::halvedAsInteger(-3), -2);
}

TEST(UIUtils, RemovingABitmapLeavesSharedPixelsToOtherHolders) {
    auto pixels = std::make_shared<BitmapData>(2, 2, true, 0xFF112233);
    auto parent = std::make_shared<Sprite>();
    auto a = std::make_shared<Bitmap>(pixels), b = std::make_shared<Bitmap>(pixels);
    parent->addChild(a);
    parent->addChild(b);
    // A bitmap without a parent has nothing to be removed from, so the call reports false.
    EXPECT_FALSE(UIUtils::removeChild(std::make_shared<Bitmap>(pixels)));
    EXPECT_TRUE(UIUtils::removeChild(a));
    // The removed bitmap lets go of the pixels but does not dispose them, since b still draws from
    // the same data.
    EXPECT_FALSE(a->bitmapData());
    EXPECT_FALSE(pixels->isDisposed());
    EXPECT_EQ(b->bitmapData()->getPixel32(1, 1), 0xFF112233u);
    parent->addChild(std::make_shared<Sprite>());
    EXPECT_TRUE(UIUtils::removeChildren(parent));
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_FALSE(UIUtils::removeChildren(nullptr));
}

TEST(Tweener, StepsRunInTurnAndTheEndCallbackOnce) {
    // With a virtual clock no real time passes, so the end of a tween can be checked to the
    // millisecond.
    platform::host::Host host(std::make_unique<platform::host::VirtualClock>());
    auto sprite = std::make_shared<Sprite>();
    int ends = 0, stepEnds = 0;
    auto chain = std::make_shared<core::Tweener>(sprite, platform::Callback([&](const Value& target) {
                                                     ++ends;
                                                     EXPECT_TRUE(target.isNative());
                                                 }));
    for (double alpha : {1.0, 0.25, 1.0, 0.75}) {
        Value vars = Value::object();
        vars.set("alpha", alpha);
        vars.set("onComplete", Value::function(platform::Callback([&] { ++stepEnds; })));
        chain->push(0.5, vars);
    }
    chain->start();
    // Four steps of 0.5 s last 2000 ms in all, so one millisecond before that the end callback
    // must still be waiting.
    host.advance(1999);
    EXPECT_EQ(ends, 0);
    host.advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stepEnds, 4);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.75);

    // Adding 10 makes a stray call from this chain stand out from the first chain's single count.
    auto stopped = std::make_shared<core::Tweener>(sprite, platform::Callback([&] { ends += 10; }));
    Value vars = Value::object();
    vars.set("x", 100);
    stopped->push(1, vars);
    stopped->push(1, Value::object());
    stopped->start();
    host.advance(500);
    // Cleaning up halfway through the first step freezes x where it is. The 3000 ms that follow
    // would cover both steps, so a tween left running would move x and call the end callback.
    stopped->cleanUp();
    double x = sprite->x();
    host.advance(3000);
    EXPECT_EQ(sprite->x(), x);
    EXPECT_EQ(ends, 1);
}
