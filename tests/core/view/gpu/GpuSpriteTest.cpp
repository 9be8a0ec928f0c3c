/*
 * Checks GPU sprites and what is built on them: taps, native events, clean-up, texture restore and
 * pan velocity. Touches enter through Stage::processTouch with a touch id, a phase, a position and
 * a time in milliseconds. A sprite turns a finished tap into a GpuMouseEvent on its native
 * dispatcher, and the pan gesture derives its speeds from the same touch times. The small scenes
 * keep stage and subject together so that a test reads as a list of touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/view/gpu/GpuImage.h"
#include "core/view/gpu/GpuMouseEvent.h"
#include "core/view/gpu/GpuPanGesture.h"
#include "core/view/gpu/GpuSprite.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/GestureEvent.h"
#include "platform/gpu/Stage.h"

using core::GpuMouseEvent;
using core::GpuSprite;
using platform::gpu::TouchPhase;

namespace {

// A GPU stage of 1000 x 1000 units shown 1:1, with a 200 x 200 tappable sprite at (100, 100).
struct TapScene {
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(1000, 1000);
    std::shared_ptr<GpuSprite> sprite = std::make_shared<GpuSprite>();
    int clicks = 0;

    TapScene() {
        // The sprite has no area of its own, so an image child gives it the 200 x 200 surface that
        // touches hit.
        auto face = std::make_shared<core::GpuImage>(std::make_shared<platform::display::BitmapData>(200, 200));
        sprite->addChild(face);
        sprite->setX(100);
        sprite->setY(100);
        stage->addChild(sprite);
        // The listener captures this scene, so the scene has to stay where it was built.
        sprite->addNativeEventListener(GpuMouseEvent::CLICK, [this](platform::events::Event&) { ++clicks; });
    }
    // Plays a whole touch, from press to release, within 20 ms. The move and the release share one
    // position, so the tap distance is the gap between the two points passed in.
    void tap(double x0, double y0, double x1, double y1) {
        stage->processTouch(0, TouchPhase::Began, x0, y0, 0);
        stage->processTouch(0, TouchPhase::Moved, x1, y1, 10);
        stage->processTouch(0, TouchPhase::Ended, x1, y1, 20);
    }
};

// A child whose clean-up forgets to leave its parent.
class StubbornChild : public platform::gpu::Sprite, public core::ICleanable {
public:
    // Staying attached is the point: a parent that cleans its first child until none are left
    // would loop for ever unless it also detached the child itself.
    void cleanUp() override { ++cleaned; }
    int cleaned = 0;
};

}  // namespace

TEST(GpuSprite, TapRuleWithAndWithoutTheDistanceRule) {
    struct Case {
        bool distanceRule;
        double releaseDx;
        int clicks;
    };
    // With the distance rule on, a release must be less than 20 units from the press: 19.9 clicks
    // and exactly 20 does not. With it off, even a release 150 units away clicks.
    const Case cases[] = {{true, 19.9, 1}, {true, 20, 0}, {true, 0, 1}, {false, 150, 1}, {false, 0, 1}};
    for (const Case& c : cases) {
        TapScene s;
        s.sprite->setEnabled(true);
        s.sprite->setCheckForMinDistanceForTrigger(c.distanceRule);
        s.tap(150, 150, 150 + c.releaseDx, 150);
        EXPECT_EQ(s.clicks, c.clicks) << "rule " << c.distanceRule << ", release " << c.releaseDx << " away";
    }
}

TEST(GpuSprite, EachTapMeasuresFromItsOwnPress) {
    TapScene s;
    s.sprite->setEnabled(true);
    s.sprite->setCheckForMinDistanceForTrigger(true);
    s.tap(110, 110, 125, 110);
    // A press point kept from the first tap would put this release far beyond the limit of 20 and
    // lose the second click.
    s.tap(200, 200, 215, 200);  // 90 units from the first press, 15 from its own
    EXPECT_EQ(s.clicks, 2);
}

TEST(GpuSprite, DisabledNeverClicksAndEnablingTwiceSubscribesOnce) {
    TapScene s;
    // A new sprite is not enabled, so this tap on it must not count.
    s.tap(150, 150, 150, 150);
    EXPECT_EQ(s.clicks, 0);
    s.sprite->setEnabled(true);
    s.sprite->setEnabled(true);
    s.tap(150, 150, 150, 150);
    EXPECT_EQ(s.clicks, 1) << "one subscription, one click";
    s.sprite->setEnabled(false);
    s.tap(150, 150, 150, 150);
    EXPECT_EQ(s.clicks, 1);
    s.sprite->setEnabled(true);
    // The touch moves onto the sprite and ends there, but a tap needs its press on the sprite as
    // well.
    s.tap(900, 900, 150, 150);  // pressed elsewhere: no press on the sprite
    EXPECT_EQ(s.clicks, 1);
}

TEST(GpuSprite, BridgeCarriesTheTappedSpriteAsCurrentTarget) {
    TapScene s;
    auto other = std::make_shared<GpuSprite>();
    std::vector<GpuSprite*> tapped;
    auto listener = [&](platform::events::Event& e) {
        tapped.push_back(static_cast<GpuMouseEvent&>(e).currentTarget());
    };
    s.sprite->addNativeEventListener(GpuMouseEvent::CLICK, listener);
    other->addNativeEventListener(GpuMouseEvent::CLICK, listener);
    s.sprite->setEnabled(true);
    s.tap(150, 150, 150, 150);
    // The second sprite sends its event directly, with no touch, which shows that the shared
    // listener can tell senders apart by currentTarget alone.
    other->dispatchNativeEvent(std::make_shared<GpuMouseEvent>(GpuMouseEvent::CLICK, other.get()));
    EXPECT_EQ(tapped, (std::vector<GpuSprite*>{s.sprite.get(), other.get()}));
    EXPECT_EQ(std::string(GpuMouseEvent::CLICK), "GpuMouseEvent.click");

    auto a = s.sprite->addNativeEventListener("x", [](platform::events::Event&) {});
    s.sprite->addNativeEventListener(
        "y", [](platform::events::Event&) {}, true);
    // Two click listeners, one being the scene's own counter, plus "x" and "y" make four records.
    EXPECT_EQ(s.sprite->nativeListenerCount(), 4u);
    s.sprite->removeNativeEventListener("x", a, true);
    EXPECT_EQ(s.sprite->nativeListenerCount(), 4u) << "the capture flag must match to drop the record";
    s.sprite->removeNativeEventListener("x", a);
    EXPECT_EQ(s.sprite->nativeListenerCount(), 3u);
    // Removing all must also undo the capture listener on "y", so the dispatcher is asked about it
    // as well as the record count.
    s.sprite->removeNativeEventListeners();
    EXPECT_EQ(s.sprite->nativeListenerCount(), 0u);
    EXPECT_FALSE(s.sprite->nativeDispatcher().hasEventListener(GpuMouseEvent::CLICK));
    EXPECT_FALSE(s.sprite->nativeDispatcher().hasEventListener("y"));
}

TEST(GpuSprite, RotationDegreeWrapsIntoAFullTurn) {
    GpuSprite s;
    // -90 wraps to 270 degrees, or 3 pi / 2. The check takes the remainder over a full turn, so it
    // passes whichever of the two equal angles the node stores.
    s.setRotationDegree(-90);
    // 270 degrees, which the node keeps as -90 within -pi..pi.
    EXPECT_NEAR(std::remainder(s.rotation() - 3 * std::numbers::pi / 2, 2 * std::numbers::pi), 0, 1e-12);
    EXPECT_NEAR(s.rotationDegree(), -90, 1e-9);
    s.setRotationDegree(45);
    EXPECT_NEAR(s.rotationDegree(), 45, 1e-9);
}

TEST(GpuSprite, CleanUpDetachesDisposesAndEndsWithStubbornChildren) {
    auto parent = std::make_shared<platform::gpu::Sprite>();
    auto sprite = std::make_shared<GpuSprite>();
    auto stubborn = std::make_shared<StubbornChild>();
    auto bitmap = std::make_shared<platform::display::BitmapData>(8, 8);
    auto image = std::make_shared<core::GpuImage>(bitmap);
    auto plain = std::make_shared<platform::gpu::Sprite>();
    // The three children take different paths through clean-up: one that is cleaned but stays
    // attached, an image that owns its bitmap, and a plain sprite with no cleanUp of its own.
    sprite->addChild(stubborn);
    sprite->addChild(image);
    sprite->addChild(plain);
    parent->addChild(sprite);
    sprite->setEnabled(true);
    sprite->addNativeEventListener("x", [](platform::events::Event&) {});

    sprite->cleanUp();
    EXPECT_TRUE(sprite->isCleaned());
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(sprite->numChildren(), 0);
    // Exactly one call, although this child is still attached when its own clean-up returns.
    EXPECT_EQ(stubborn->cleaned, 1);
    EXPECT_EQ(stubborn->parent(), nullptr);
    EXPECT_TRUE(stubborn->isDisposed());
    EXPECT_TRUE(image->isCleaned());
    EXPECT_TRUE(bitmap->isDisposed()) << "an owning image releases its bitmap";
    EXPECT_TRUE(plain->isDisposed());
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_TRUE(sprite->isDisposed());
    EXPECT_EQ(sprite->nativeListenerCount(), 0u);
}

TEST(GpuImage, SharedBitmapSurvivesAndTexturesComeBackAfterContextLoss) {
    auto shared = std::make_shared<platform::display::BitmapData>(4, 4, true, 0xFF00FF00);
    // The last argument says whether the image owns its bitmap. False makes it a borrower; the
    // default, used for the second image, makes it the owner.
    auto borrowing = std::make_shared<core::GpuImage>(shared, nullptr, false);
    auto owning =
        std::make_shared<core::GpuImage>(std::make_shared<platform::display::BitmapData>(4, 4, true, 0xFFFF0000));
    ASSERT_TRUE(borrowing->texture());
    ASSERT_TRUE(owning->texture());

    platform::gpu::Context::loseContext();
    // Losing the context drops the texture's pixels. They are filled again from the source bitmap
    // on restore, so that bitmap has to stay usable for as long as the image is.
    EXPECT_EQ(borrowing->texture()->base()->pixels(), nullptr);
    platform::gpu::Context::restoreContext();
    ASSERT_NE(borrowing->texture()->base()->pixels(), nullptr);
    EXPECT_EQ(borrowing->texture()->base()->pixels()->getPixel32(1, 1), 0xFF00FF00u);

    borrowing->cleanUp();
    EXPECT_FALSE(shared->isDisposed()) << "the bitmap belongs to someone else";
    EXPECT_EQ(borrowing->sourceBitmapData(), nullptr);
    // A hook left behind would be called on the next restore for an image that no longer has a
    // source bitmap.
    EXPECT_FALSE(borrowing->texture()->base()->onRestore()) << "no restore hook after clean-up";

    core::GpuImage empty(std::make_shared<platform::display::BitmapData>(0, 0));
    EXPECT_EQ(empty.texture(), nullptr) << "an unusable bitmap gives an empty image";
}

namespace {

struct PanScene {
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(1000, 1000);
    // Declared after the stage because it is constructed from it, and members are initialised in
    // order of declaration.
    core::GpuPanGesture pan{stage};
    std::vector<platform::display::Point> seenAtChange;

    PanScene() {
        // A touch has to travel past this distance before the pan begins, so the moves of 20 and
        // 40 units below start it at once.
        pan.slop = 5;
        pan.addEventListener(platform::gpu::GestureEvent::GESTURE_CHANGED,
                             [this](platform::events::Event&) { seenAtChange.push_back(pan.getAveVelocity()); });
    }
};

}  // namespace

TEST(GpuPanGesture, VelocityIsThatOfTheLatestStep) {
    PanScene s;
    s.stage->processTouch(0, TouchPhase::Began, 100, 100, 1000);
    s.stage->processTouch(0, TouchPhase::Moved, 120, 100, 1010);  // passes the slop: began, 20 in 10 ms
    EXPECT_EQ(s.pan.state(), platform::gpu::GestureState::Began);
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().x, 2);
    EXPECT_EQ(s.pan.getTotalTime(), 10);
    // Velocity is the last step divided by its own time, 10 / 20 = 0.5, and not an average over
    // the 30 units moved since the press. The moved distance is likewise that of the step.
    s.stage->processTouch(0, TouchPhase::Moved, 130, 110, 1030);  // 10, 10 in 20 ms
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().x, 0.5);
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().y, 0.5);
    EXPECT_DOUBLE_EQ(s.pan.getMovedX(), 10);
    // The first move raised the began event, so only the second reaches this listener. The
    // velocity is updated after the event is sent, which is why 2 is seen and not 0.5.
    ASSERT_EQ(s.seenAtChange.size(), 1u);
    EXPECT_DOUBLE_EQ(s.seenAtChange[0].x, 2) << "listeners during a move see the step before";
    // The getter returns a reference to a point that later touches overwrite, so a caller who
    // needs an earlier velocity must copy it, as the scene's listener does.
    const platform::display::Point* same = &s.pan.getAveVelocity();
    s.stage->processTouch(0, TouchPhase::Ended, 130, 110, 1040);
    EXPECT_EQ(same, &s.pan.getAveVelocity()) << "one point, updated in place";
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().x, 0.5) << "reset keeps the velocity";
    // The end of the touch clears the elapsed time but leaves the velocity, so it can still be
    // read after release.
    EXPECT_EQ(s.pan.getTotalTime(), 0);

    s.stage->processTouch(0, TouchPhase::Began, 500, 500, 2000);
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().x, 0) << "a new gesture clears the velocity";
}

TEST(GpuPanGesture, AZeroMillisecondFirstStepLeavesTheVelocityAtZero) {
    PanScene s;
    s.stage->processTouch(0, TouchPhase::Began, 100, 100, 500);
    // Press and move carry the same time, so 40 units would be divided by 0 ms. The velocity stays
    // at 0 instead of becoming infinite, while the distance is still recorded.
    s.stage->processTouch(0, TouchPhase::Moved, 140, 100, 500);
    EXPECT_EQ(s.pan.state(), platform::gpu::GestureState::Began);
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().x, 0);
    EXPECT_DOUBLE_EQ(s.pan.getAveVelocity().y, 0);
    EXPECT_DOUBLE_EQ(s.pan.getMovedX(), 40);
}
