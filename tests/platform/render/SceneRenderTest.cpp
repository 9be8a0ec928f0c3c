#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Stage.h"
#include "platform/render/FrameRenderer.h"

using namespace platform::display;
using platform::render::FrameRenderer;

namespace {

std::uint32_t rgb(const FrameRenderer& r, int x, int y) {
    return r.frame()->getPixel(x, y);
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance = 8) {
    for (int s = 0; s <= 16; s += 8)
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tolerance) return false;
    return true;
}

// A stage of 400 x 300: a red rectangle, a blue circle, a bitmap, a text field, a masked child
// and a glowing child.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Shape> rect = std::make_shared<Shape>();
    std::shared_ptr<Shape> circle = std::make_shared<Shape>();
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
    std::shared_ptr<Shape> maskShape = std::make_shared<Shape>();
    std::shared_ptr<Sprite> glowing = std::make_shared<Sprite>();

    Scene() {
        stage->setColor(0xFFFFFF);
        rect->graphics().beginFill(0xFF0000);
        rect->graphics().drawRect(0, 0, 100, 50);
        rect->graphics().endFill();
        rect->setX(10);
        rect->setY(10);
        stage->addChild(rect);

        circle->graphics().lineStyle(4, 0x000000);
        circle->graphics().beginFill(0x0000FF);
        circle->graphics().drawCircle(0, 0, 30);
        circle->setX(200);
        circle->setY(50);
        stage->addChild(circle);

        auto data = std::make_shared<BitmapData>(40, 40, false, 0xFF00FF00);
        data->fillRect({20, 20, 20, 20}, 0xFFFFFF00);
        bitmap = std::make_shared<Bitmap>(data);
        bitmap->setX(300);
        bitmap->setY(10);
        stage->addChild(bitmap);

        TextFormat format("DejaVu Sans", 24.0, 0x000000u, true);
        text->setDefaultTextFormat(format);
        text->setAutoSize(TextFieldAutoSize::Left);
        text->setText("Bingo 75");
        text->setX(10);
        text->setY(100);
        stage->addChild(text);

        // A 100 x 100 green square of which only the left half shows through its mask.
        masked->graphics().beginFill(0x00AA00);
        masked->graphics().drawRect(0, 0, 100, 100);
        masked->setX(10);
        masked->setY(180);
        maskShape->graphics().beginFill(0x0000FF);
        maskShape->graphics().drawRect(0, 0, 50, 100);
        maskShape->setX(10);
        maskShape->setY(180);
        stage->addChild(masked);
        stage->addChild(maskShape);
        masked->setMask(maskShape);

        glowing->graphics().beginFill(0x000000);
        glowing->graphics().drawRect(0, 0, 40, 40);
        glowing->setX(250);
        glowing->setY(200);
        glowing->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1.0, 16, 16, 4)});
        stage->addChild(glowing);
    }
};

}  // namespace

TEST(SceneRender, DrawsShapesBitmapTextMaskAndFilterAtKnownPlaces) {
    Scene s;
    FrameRenderer renderer(400, 300);
    ASSERT_TRUE(renderer.renderFrame(*s.stage, nullptr));

    EXPECT_EQ(rgb(renderer, 50, 30), 0xFF0000u) << "inside the rectangle";
    EXPECT_EQ(rgb(renderer, 5, 5), 0xFFFFFFu) << "stage colour outside everything";
    EXPECT_EQ(rgb(renderer, 200, 50), 0x0000FFu) << "circle centre";
    EXPECT_TRUE(near(rgb(renderer, 230, 50), 0x000000, 60)) << "circle outline";
    EXPECT_EQ(rgb(renderer, 305, 15), 0x00FF00u) << "bitmap green corner";
    EXPECT_EQ(rgb(renderer, 335, 45), 0xFFFF00u) << "bitmap yellow quarter";

    // The text: some dark pixels within its box, none right of it.
    int dark = 0;
    for (int y = 100; y < int(100 + s.text->height()); ++y)
        for (int x = 10; x < int(10 + s.text->width()); ++x)
            if ((rgb(renderer, x, y) & 0xFF) < 100) ++dark;
    EXPECT_GT(dark, 100);
    EXPECT_GT(s.text->textWidth(), 80);
    EXPECT_LT(s.text->textWidth(), 160);

    EXPECT_EQ(rgb(renderer, 30, 230), 0x00AA00u) << "masked child shows inside its mask";
    EXPECT_EQ(rgb(renderer, 90, 230), 0xFFFFFFu) << "masked child is cut outside its mask";

    EXPECT_EQ(rgb(renderer, 270, 220), 0x000000u) << "filtered child itself";
    std::uint32_t glow = rgb(renderer, 245, 220);
    EXPECT_GT((glow >> 16) & 0xFF, 200u) << "the glow reaches outside the child";
    EXPECT_LT(glow & 0xFF, 200u);
    EXPECT_EQ(rgb(renderer, 200, 220), 0xFFFFFFu) << "the glow fades out";

    std::filesystem::path out = std::filesystem::path(BINGO_BINARY_DIR) / "scene_render_test.png";
    EXPECT_TRUE(renderer.savePng(out.string()));
}

TEST(SceneRender, SkipsFramesWithNothingChanged) {
    Scene s;
    FrameRenderer renderer(400, 300);
    EXPECT_TRUE(renderer.renderFrame(*s.stage, nullptr));
    EXPECT_FALSE(renderer.renderFrame(*s.stage, nullptr));
    s.rect->setX(20);
    EXPECT_TRUE(renderer.renderFrame(*s.stage, nullptr));
    EXPECT_EQ(rgb(renderer, 115, 30), 0xFF0000u);
    EXPECT_FALSE(renderer.renderFrame(*s.stage, nullptr));
    EXPECT_EQ(renderer.framesSkipped(), 2u);
}

TEST(SceneRender, AlphaColourTransformAndColourMatrix) {
    auto stage = std::make_shared<Stage>(100, 100);
    stage->setColor(0xFFFFFF);
    auto half = std::make_shared<Shape>();
    half->graphics().beginFill(0x000000);
    half->graphics().drawRect(0, 0, 50, 50);
    half->setAlpha(0.5);
    stage->addChild(half);
    auto tinted = std::make_shared<Shape>();
    tinted->graphics().beginFill(0xFFFFFF);
    tinted->graphics().drawRect(50, 0, 50, 50);
    ColorTransform tint;
    tint.setColor(0x00FF00);
    tinted->setColorTransform(tint);
    stage->addChild(tinted);
    auto grey = std::make_shared<Shape>();
    grey->graphics().beginFill(0xFF0000);
    grey->graphics().drawRect(0, 50, 50, 50);
    ColorMatrixFilter::Values swap = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    grey->setFilters({std::make_shared<ColorMatrixFilter>(swap)});
    stage->addChild(grey);
    auto blurred = std::make_shared<Shape>();
    blurred->graphics().beginFill(0x000000);
    blurred->graphics().drawRect(60, 60, 30, 30);
    blurred->setFilters({std::make_shared<BlurFilter>(10, 10, 2)});
    stage->addChild(blurred);

    FrameRenderer r(100, 100);
    r.renderFrame(*stage, nullptr);
    EXPECT_TRUE(near(rgb(r, 25, 25), 0x808080, 2));
    EXPECT_EQ(rgb(r, 75, 25), 0x00FF00u);
    EXPECT_EQ(rgb(r, 25, 75), 0x0000FFu) << "red moved into blue by the matrix";
    std::uint32_t edge = rgb(r, 60, 75);
    EXPECT_GT(edge & 0xFF, 40u) << "blurred edge is grey";
    EXPECT_LT(edge & 0xFF, 220u);
    EXPECT_EQ(rgb(r, 75, 75), 0x000000u);
}

TEST(SceneRender, ShapedAndRectangularMasksCutTheSameWay) {
    auto stage = std::make_shared<Stage>(200, 100);
    stage->setColor(0xFFFFFF);
    auto both = std::make_shared<Sprite>();
    auto left = std::make_shared<Shape>(), right = std::make_shared<Shape>();
    left->graphics().beginFill(0xFF0000);
    left->graphics().drawRect(0, 0, 100, 100);
    right->graphics().beginFill(0x00FF00);
    right->graphics().drawRect(100, 0, 100, 100);
    auto rectMask = std::make_shared<Shape>(), roundMask = std::make_shared<Shape>();
    rectMask->graphics().beginFill(0);
    rectMask->graphics().drawRect(10, 10, 30, 30);
    roundMask->graphics().beginFill(0);
    roundMask->graphics().drawCircle(150, 50, 20);
    stage->addChild(left);
    stage->addChild(right);
    stage->addChild(rectMask);
    stage->addChild(roundMask);
    left->setMask(rectMask);
    right->setMask(roundMask);
    FrameRenderer r(200, 100);
    r.renderFrame(*stage, nullptr);
    EXPECT_EQ(rgb(r, 25, 25), 0xFF0000u);
    EXPECT_EQ(rgb(r, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(r, 45, 25), 0xFFFFFFu);
    EXPECT_EQ(rgb(r, 150, 50), 0x00FF00u);
    EXPECT_EQ(rgb(r, 168, 68), 0xFFFFFFu) << "outside the circle, inside its bounds";
    EXPECT_EQ(rgb(r, 110, 10), 0xFFFFFFu);
}

// A window off whole pixels masks its content as a group: inside it the content shows as drawn,
// its edge pixels show it in part, and nothing shows beyond, the frame after it moved as well.
TEST(SceneRender, AWindowOffWholePixelsCutsItsEdgesInPart) {
    auto stage = std::make_shared<Stage>(100, 100);
    stage->setColor(0xFFFFFF);
    auto strip = std::make_shared<Shape>();
    strip->graphics().beginFill(0x0000FF);
    strip->graphics().drawRect(0, 0, 100, 100);
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(20.5, 30.5, 50, 30);
    stage->addChild(strip);
    stage->addChild(window);
    strip->setMask(window);
    FrameRenderer r(100, 100, 1);
    for (int frame = 0; frame < 2; ++frame) {
        r.renderFrame(*stage, nullptr);
        EXPECT_EQ(rgb(r, 45, 45), 0x0000FFu) << "frame " << frame << ": inside";
        EXPECT_EQ(rgb(r, 21, 31), 0x0000FFu) << "frame " << frame << ": the first whole pixel";
        for (const auto& [x, y] : {std::pair{20, 45}, {70, 45}, {45, 30}, {45, 60}}) {
            const std::uint32_t edge = rgb(r, x, y);
            EXPECT_TRUE(near(edge, 0x8080FF, 12)) << "frame " << frame << ": half of the edge at " << x << "," << y;
        }
        for (const auto& [x, y] : {std::pair{19, 45}, {71, 45}, {45, 29}, {45, 61}, {5, 5}})
            EXPECT_EQ(rgb(r, x, y), 0xFFFFFFu) << "frame " << frame << ": beyond at " << x << "," << y;
        strip->setX(1);
    }
}

TEST(SceneRender, GpuLayerIsDrawnBeneathTheDisplayList) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto gpuStage = std::make_shared<platform::gpu::Stage>(100, 50);
    gpuStage->setViewPort({0, 0, 200, 100});
    BitmapData tile(100, 50, false, 0xFF0000FF);
    auto image = std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromBitmapData(&tile));
    gpuStage->addChild(image);
    auto cover = std::make_shared<Shape>();
    cover->graphics().beginFill(0xFF0000);
    cover->graphics().drawRect(0, 0, 50, 100);
    stage->addChild(cover);

    FrameRenderer r(200, 100);
    r.renderFrame(*stage, gpuStage.get());
    EXPECT_EQ(rgb(r, 25, 50), 0xFF0000u);
    EXPECT_EQ(rgb(r, 150, 90), 0x0000FFu) << "the GPU stage is scaled by the viewport";
}

// An opaque bitmap on whole pixels is copied in place of what lies beneath: only its own pixels,
// not the margin around it, drawn whole and after it moved, onto the stage or over a drawing.
TEST(SceneRender, AnOpaqueBitmapCopiesOnlyItsOwnPixels) {
    struct Case {
        const char* what;
        bool overDrawing;
        double moveX;
    };
    const Case cases[] = {
        {"on the stage", false, 0},
        {"over a drawing", true, 0},
        {"moved by whole pixels over a drawing", true, 7},
    };
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>(100, 100);
        stage->setColor(0x3080C0);
        if (c.overDrawing) {
            auto under = std::make_shared<Shape>();
            under->graphics().beginFill(0x20A040);
            under->graphics().drawRect(5, 5, 90, 90);
            stage->addChild(under);
        }
        auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, false, 0xFFFF0000));
        bitmap->setX(20);
        bitmap->setY(20);
        stage->addChild(bitmap);
        FrameRenderer renderer(100, 100, 1);
        renderer.renderFrame(*stage, nullptr);
        if (c.moveX != 0) {
            bitmap->setX(20 + c.moveX);
            renderer.renderFrame(*stage, nullptr);
        }
        const std::uint32_t around = c.overDrawing ? 0xFF20A040u : 0xFF3080C0u;
        const int left = static_cast<int>(bitmap->x()), top = static_cast<int>(bitmap->y());
        const auto& f = *renderer.frame();
        EXPECT_EQ(f.getPixel32(left, top + 5), 0xFFFF0000u) << c.what;
        EXPECT_EQ(f.getPixel32(left + 9, top + 9), 0xFFFF0000u) << c.what;
        for (auto [x, y] : {std::pair{left - 1, top + 5}, std::pair{left + 10, top + 5}, std::pair{left + 5, top - 1},
                            std::pair{left + 5, top + 10}})
            EXPECT_EQ(f.getPixel32(x, y), around) << c.what << " at " << x << "," << y;
    }
}
