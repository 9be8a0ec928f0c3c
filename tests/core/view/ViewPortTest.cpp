/*
 * Checks how a ViewPort fits a 2048 x 1536 game into a screen, stacks its layers, and lines up the
 * GPU side with the display list. Fixture supplies a stage, a root and a GPU sprite, and create
 * builds the tree under them. Two pieces of state outlive a single ViewPort: MASK_RECT, which
 * follows the latest one made, and the current GPU stage, which the GPU test has to set and clear
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ns/nsTorvik.h"
#include "core/view/ViewPort.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"

using core::ViewPort;
using platform::display::Rectangle;

namespace {

struct Fixture : core::nsTorvik::Open {
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>();
    std::shared_ptr<core::FlashSprite> root = std::make_shared<core::FlashSprite>();
    std::shared_ptr<core::GpuSprite> gpu = std::make_shared<core::GpuSprite>();

    Fixture() { stage->addChild(root); }
    // Only the screen size varies here. Passing false for withGpu hands create a null GPU sprite,
    // and the last argument stays false because the overlay mask has its own test.
    std::shared_ptr<ViewPort> make(double screenW, double screenH, bool withGpu = true) {
        return ViewPort::create(root, withGpu ? gpu : nullptr, stage, Rectangle(0, 0, 2048, 1536),
                                Rectangle(0, 0, screenW, screenH), false);
    }
    static const std::shared_ptr<core::FlashSprite>& inner(const ViewPort& v) { return v.container(nsTorvikKey()); }
};

struct ScreenCase {
    double w, h;
    double scale, innerX, innerY, offsetX, offsetY;
};

}  // namespace

TEST(ViewPort, FitsAndCentresTheGameInScreensOfEveryShape) {
    // The scale is the smaller of the two ratios. For 1920 x 1080 that is 1080 / 1536 = 0.703125,
    // so the game is 1440 wide and (1920 - 1440) / 2 = 240 pixels remain on each side. Offsets are
    // margins in game units, negative towards the top left. At 2960 x 1440 the margin is 520 /
    // 0.9375, about 554.7, and is cut to 20% of 2048 = 409.6. At 1281 wide the margin of 160.5
    // becomes 160.
    const ScreenCase cases[] = {
        {1920, 1080, 0.703125, 240, 0, -240 / 0.703125, 0},
        {2960, 1440, 0.9375, 520, 0, -409.6, 0},  // the horizontal reach is capped at 20%
        {2048, 1536, 1, 0, 0, 0, 0},
        {1536, 2048, 0.75, 0, 448, 0, -448 / 0.75},  // no cap downwards
        {1024, 768, 0.5, 0, 0, 0, 0},
        {1281, 720, 0.46875, 160, 0, -160 / 0.46875, 0},  // a half pixel of margin is dropped
    };
    for (const ScreenCase& c : cases) {
        Fixture f;
        auto v = f.make(c.w, c.h, false);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(v->appliedScale(), c.scale);
        EXPECT_DOUBLE_EQ(Fixture::inner(*v)->x(), c.innerX);
        EXPECT_DOUBLE_EQ(Fixture::inner(*v)->y(), c.innerY);
        EXPECT_DOUBLE_EQ(Fixture::inner(*v)->scale(), c.scale);
        EXPECT_NEAR(v->offsetForFullScreen().x, c.offsetX, 1e-9);
        EXPECT_NEAR(v->offsetForFullScreen().y, c.offsetY, 1e-9);
        EXPECT_EQ(ViewPort::MASK_RECT(), Rectangle(0, 0, c.w, c.h));
        EXPECT_EQ(v->parent(), f.root.get());
    }
}

TEST(ViewPort, EightLayersInOrderWithAnchorsAndInputSwitch) {
    Fixture f;
    auto v = f.make(2960, 1440);
    const auto& inner = Fixture::inner(*v);
    ASSERT_EQ(inner->numChildren(), 8u);
    const std::shared_ptr<core::ViewPortLayer> expected[] = {
        v->bgContainer(),    v->gameContainer(),    v->gameOverlay(),      v->hudContainer(),
        v->popupContainer(), v->tooltipContainer(), v->topMostContainer(), v->debugLayer()};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(inner->getChildAt(i), expected[i]);
    EXPECT_EQ(v->gameOverlay()->getChildAt(0), v->gameOverlay()->top);
    EXPECT_EQ(v->gameOverlay()->getChildAt(3), v->gameOverlay()->left);
    EXPECT_EQ(inner->mask().get(), v->getChildAt(1).get()) << "the clip sits beside the inner container";

    // The loop stops at 7 because the last entry is the debug layer, which starts enabled.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FALSE(expected[i]->mouseEnabled()) << "layers start disabled";
    EXPECT_TRUE(v->debugLayer()->mouseEnabled());
    v->setContainersEnabled(true);
    EXPECT_TRUE(v->popupContainer()->mouseChildren());
    v->setContainersEnabled(false);
    EXPECT_TRUE(v->debugLayer()->mouseEnabled()) << "the debug layer is never disabled";

    // The left and right anchors move outwards by the capped reach of 409.6. The top anchor stays
    // at 0 because this screen leaves no margin above or below the game.
    v->adjustLayersForFullScreen(true);
    EXPECT_DOUBLE_EQ(v->hudContainer()->left->x(), -409.6);
    EXPECT_DOUBLE_EQ(v->hudContainer()->right->x(), 409.6);
    EXPECT_DOUBLE_EQ(v->hudContainer()->top->y(), 0);
    v->adjustLayersForFullScreen(false);
    EXPECT_DOUBLE_EQ(v->hudContainer()->right->x(), 0);

    // A screen of exactly the game's size has no margins, so switching to full screen moves no
    // anchor.
    Fixture same;
    auto exact = same.make(2048, 1536);
    exact->adjustLayersForFullScreen(true);
    EXPECT_DOUBLE_EQ(exact->debugLayer()->left->x(), 0);
    EXPECT_DOUBLE_EQ(exact->debugLayer()->bottom->y(), 0);
}

TEST(ViewPort, OverlayMaskTakesInputOverTheGameRectangle) {
    Fixture f;
    auto v = ViewPort::create(f.root, nullptr, f.stage, Rectangle(0, 0, 2048, 1536), Rectangle(0, 0, 1024, 768), true);
    // Layers start disabled, so they are switched on before the hit test. At scale 0.5 the stage
    // point (500, 500) is (1000, 1000) in the game, well inside its rectangle.
    v->setContainersEnabled(true);
    EXPECT_EQ(f.stage->objectUnderPoint(500, 500), v->gameOverlay().get());
    EXPECT_FALSE(v->gameOverlay()->graphics().empty());
}

TEST(ViewPort, GpuDisableCountIsClampedAtZero) {
    Fixture f;
    auto v = f.make(1920, 1080);
    ASSERT_TRUE(v->gpuContainer());
    // The count runs 1, 2, 1, 0, 0, 1. The third release would take it to -1 but is held at 0; had
    // -1 been stored, the last +1 would only reach 0 and leave the container touchable.
    auto step = [&](int delta) {
        v->setGpuLayerDisableCount(v->gpuLayerDisableCount() + delta);
        return v->gpuContainer()->touchable();
    };
    EXPECT_FALSE(step(+1));
    EXPECT_FALSE(step(+1));
    EXPECT_FALSE(step(-1));
    EXPECT_TRUE(step(-1));
    EXPECT_TRUE(step(-1));
    EXPECT_EQ(v->gpuLayerDisableCount(), 0);
    EXPECT_FALSE(step(+1)) << "a surplus release did not leave the count below 0";
}

TEST(ViewPort, GpuNodesLineUpAndTheGpuViewportIsFittedOnce) {
    auto gpuStage = std::make_shared<platform::gpu::Stage>(2868, 2150);
    gpuStage->setViewPort({-410, -307, 2868, 2150});
    // The current stage is a raw pointer in static state, so it is set before create, which fits
    // it, and the stage must live until another pointer replaces it.
    platform::gpu::Stage::setCurrent(gpuStage.get());

    Fixture f;
    auto v = f.make(1920, 1080);
    // The position goes to 0 and the size is scaled and rounded: 2868 * 0.703125 = 2016.56 gives
    // 2017, and 2150 * 0.703125 = 1511.72 gives 1512.
    EXPECT_EQ(gpuStage->viewPort(), Rectangle(0, 0, std::round(2868 * 0.703125), std::round(2150 * 0.703125)));
    EXPECT_TRUE(gpuStage->viewPortFitted());
    // This is the 240 pixel margin of the display list side, divided by the scale because the
    // node's position is in game units.
    EXPECT_NEAR(f.gpu->x(), 240 / 0.703125, 1e-9);
    EXPECT_DOUBLE_EQ(f.gpu->y(), 0);
    ASSERT_EQ(f.gpu->numChildren(), 1);
    EXPECT_EQ(v->gpuContainer()->getChildAt(0), v->gpuBGContainer());
    EXPECT_EQ(v->gpuContainer()->getChildAt(1), v->gpuGameContainer());

    Rectangle fitted = gpuStage->viewPort();
    Fixture second;
    auto again = second.make(2960, 1440);
    EXPECT_EQ(gpuStage->viewPort(), fitted) << "only the first viewport fits the GPU viewport";
    EXPECT_DOUBLE_EQ(again->appliedScale(), 0.9375) << "but it has its own scale";
    EXPECT_DOUBLE_EQ(v->appliedScale(), 0.703125);
    EXPECT_EQ(ViewPort::MASK_RECT(), Rectangle(0, 0, 2960, 1440));

    // A new stage (a second game root in the process) is fitted by its own first viewport.
    auto nextStage = std::make_shared<platform::gpu::Stage>(2868, 2150);
    nextStage->setViewPort({-410, -307, 2868, 2150});
    platform::gpu::Stage::setCurrent(nextStage.get());
    Fixture third;
    third.make(1920, 1080);
    EXPECT_EQ(nextStage->viewPort(), Rectangle(0, 0, std::round(2868 * 0.703125), std::round(2150 * 0.703125)));
    // Clears the static pointer before nextStage is destroyed, so that later tests do not reach a
    // dead stage.
    platform::gpu::Stage::setCurrent(nullptr);

    Fixture none;
    auto plain = none.make(1920, 1080, false);
    EXPECT_EQ(plain->gpuBGContainer(), nullptr);
}

TEST(ViewPort, ZoomStepsScaleTheGameLayer) {
    Fixture f;
    auto v = f.make(2048, 1536);
    const auto& game = v->gameContainer();
    // Step 7 is out of range and changes neither the step nor the scale.
    v->setZoomStep(7);
    EXPECT_EQ(v->zoomStep(), 0u);
    EXPECT_DOUBLE_EQ(game->scaleX(), 1);
    // Each step up multiplies the layer's scale by 0.75, so two steps give 0.75 * 0.75 = 0.5625,
    // while zoom() reports the factor of a single step.
    v->setZoomStep(2);
    EXPECT_DOUBLE_EQ(v->zoom(), 0.75);
    EXPECT_DOUBLE_EQ(game->scaleX(), 0.5625);
    v->setZoomStep(4);
    // Each step down multiplies by 1.33, which is not quite 1 / 0.75. Four steps up and four down
    // leave 0.3164 * 3.1290 = 0.99004, so the error stays in the layer's scale.
    v->setZoomStep(0);
    EXPECT_EQ(v->zoomStep(), 0u);
    EXPECT_DOUBLE_EQ(v->zoom(), 1.33);
    EXPECT_NEAR(game->scaleX(), std::pow(0.75, 4) * std::pow(1.33, 4), 1e-12) << "not back to 1";
    EXPECT_NEAR(game->scaleX(), 0.99, 1e-4);
}
