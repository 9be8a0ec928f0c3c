#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameCheck.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/SettledContainers.h"

using namespace platform::display;
using platform::render::FrameCheck;
using platform::render::FrameRenderer;
using platform::render::IntRect;

namespace {

constexpr int CheckW = 200, CheckH = 150;

struct CheckedScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(CheckW, CheckH);
    std::shared_ptr<Sprite> card = std::make_shared<Sprite>();
    std::shared_ptr<Shape> cell = std::make_shared<Shape>();
    FrameRenderer renderer{CheckW, CheckH, 1};
    FrameCheck check{CheckW, CheckH};

    CheckedScene() {
        stage->setColor(0x204060);
        card->setName("card");
        card->graphics().beginFill(0xF0E0C0);
        card->graphics().drawRect(0, 0, 120, 100);
        cell->setName("cell");
        cell->graphics().beginFill(0xC03030);
        cell->graphics().drawCircle(20, 20, 16);
        cell->setX(30);
        cell->setY(30);
        card->addChild(cell);
        card->setX(40);
        card->setY(20);
        stage->addChild(card);
    }
    // A glow of faint layers over nothing opaque (a daubed cell's): kept as one raster, its layers
    // blend among themselves first and round otherwise.
    std::shared_ptr<Sprite> addGlow(double x, double y) {
        auto glow = std::make_shared<Sprite>();
        const std::uint32_t colours[] = {0xFFF0A0, 0x80FFE0, 0xFF80C0, 0xFFFFFF, 0xA0C0FF, 0xFFD040};
        for (int i = 0; i < 12; ++i) {
            auto layer = std::make_shared<Shape>();
            layer->graphics().beginFill(colours[i % 6], 0.04 + 0.01 * (i % 4));
            layer->graphics().drawCircle(30 + (i % 3), 30 + (i % 4), 28 - i);
            glow->addChild(layer);
        }
        glow->setX(x);
        glow->setY(y);
        stage->addChild(glow);
        return glow;
    }
    bool frame() { return check.check(renderer, renderer.renderFrame(*stage, nullptr), *stage, nullptr); }
    // Pixels of the drawn frame changed behind the renderer's back, as a faulty composite would.
    void spoil(const IntRect& r, int by) {
        auto& f = *renderer.frame();
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x) {
                const std::uint32_t p = f.getPixel32(x, y);
                f.setPixel32(x, y, (p & 0xFFFFFF00u) | std::uint32_t(((p & 0xFF) + by) & 0xFF));
            }
    }
};

}  // namespace

TEST(FrameCheck, FramesDrawnRetainedMatchTheirWholeRepaint) {
    CheckedScene s;
    for (int i = 0; i < 6; ++i) {
        s.cell->setX(30 + i * 7.5);
        s.card->setAlpha(i % 2 ? 0.5 : 1);
        EXPECT_TRUE(s.frame()) << "frame " << i;
        EXPECT_TRUE(s.frame()) << "the skipped frame after " << i;
    }
    EXPECT_EQ(s.check.summary(), "frame check: 12 frames, 0 differing");
}

TEST(FrameCheck, TellsWherePixelsDifferAndWhatCoversThem) {
    CheckedScene s;
    ASSERT_TRUE(s.frame());
    s.cell->setX(50);
    ASSERT_TRUE(s.renderer.renderFrame(*s.stage, nullptr));
    s.spoil({104, 64, 10, 6}, 40);
    EXPECT_FALSE(s.check.check(s.renderer, true, *s.stage, nullptr));
    const FrameCheck::Difference& d = s.check.lastDifference();
    EXPECT_EQ(d.frame, 2u);
    EXPECT_EQ(d.rect, (IntRect{104, 64, 10, 6}));
    EXPECT_EQ(d.pixels, 60);
    EXPECT_EQ(d.most, 40);
    EXPECT_EQ(d.givenIn, 2u);
    const std::string told = FrameCheck::describe(d);
    EXPECT_NE(told.find("Sprite card"), std::string::npos) << told;
    EXPECT_NE(told.find("Shape cell"), std::string::npos) << told;
    // Left standing by the frames after, which repaint nothing there, the pixels differ in each.
    EXPECT_FALSE(s.frame());
    EXPECT_EQ(s.check.lastDifference().givenIn, 2u);
    EXPECT_EQ(s.check.summary(), "frame check: 3 frames, 2 differing");
}

TEST(FrameCheck, RoundingOfKeptGroupsIsNoDifference) {
    struct Case {
        int by;
        bool alike;
    };
    for (const Case c : {Case{FrameCheck::ROUNDING, true}, Case{FrameCheck::ROUNDING + 1, false}}) {
        CheckedScene s;
        ASSERT_TRUE(s.frame());
        s.cell->setY(40);
        ASSERT_TRUE(s.renderer.renderFrame(*s.stage, nullptr));
        s.spoil({70, 70, 4, 4}, c.by);
        EXPECT_EQ(s.check.check(s.renderer, true, *s.stage, nullptr), c.alike) << "by " << c.by;
    }
}

// A container settled into one raster whose faint layers lie over nothing opaque (the glow of a
// daubed cell) blends them among themselves first, and rounds otherwise than when each layer is
// blended into the frame, by more the more layers there are. The whole repaint keeps the same
// parts as one raster, drawn afresh, so what differs is only what the retained frame got wrong:
// here nothing, as the glow settles, is flown over, is left alone for long, loses a layer and
// comes back to the whole repaint's own way.
TEST(FrameCheck, AContainerKeptAsOneRasterIsComparedAsKept) {
    CheckedScene s;
    auto glow = s.addGlow(10, 70);
    glow->setName("glow");
    auto flying = std::make_shared<Shape>();
    flying->setName("flying");
    flying->graphics().beginFill(0xFFFFFF, 0.5);
    flying->graphics().drawRect(0, 0, 12, 8);
    s.stage->addChild(flying);
    const int settle = static_cast<int>(platform::render::SettledContainers::SETTLE_FRAMES);
    struct Step {
        const char* what;
        int frames;
        bool overGlow;
        std::function<void()> first;
    };
    const Step steps[] = {
        {"settling", settle, false, [] {}},
        {"flown over", 60, true, [] {}},
        {"left alone", 140, false, [] {}},
        {"flown over again", 30, true, [] {}},
        {"a layer hidden", 40, true, [&] { glow->getChildAt(3)->setVisible(false); }},
        {"the layer shown", 2 * settle, true, [&] { glow->getChildAt(3)->setVisible(true); }},
    };
    int drawn = 0;
    for (const Step& step : steps) {
        step.first();
        for (int frame = 0; frame < step.frames; ++frame, ++drawn) {
            flying->setX(step.overGlow ? 4 + frame % 50 : 100 + frame % 40);
            flying->setY(step.overGlow ? 80 + frame % 20 : 40);
            ASSERT_TRUE(s.frame()) << step.what << ", frame " << frame << ": "
                                   << FrameCheck::describe(s.check.lastDifference());
        }
    }
    EXPECT_EQ(s.check.summary(), "frame check: " + std::to_string(drawn) + " frames, 0 differing");
}

// A container that settles while nothing near it changes is told so only when a frame's walk
// next meets it. When that walk is the one that repaints a neighbour regrouping in the same
// frame, over the edge they share, the container is regrouped too and shown from its raster all
// over, not only where the neighbour's repaint reaches; a container met that way in turn is as
// well.
TEST(FrameCheck, AContainerRegroupingInANeighboursRepaintIsShownAllOver) {
    struct Case {
        const char* what;
        bool chain;
    };
    for (const Case c : {Case{"a glow met in the neighbour's repaint", false},
                         Case{"a glow met in the repaint of one met so", true}}) {
        CheckedScene s;
        // From the right: the neighbour a spark flies over, the glow whose edge it shares, and
        // one sharing the glow's other edge.
        std::vector<std::shared_ptr<Sprite>> glows;
        for (int i = 0; i < (c.chain ? 3 : 2); ++i)
            glows.push_back(s.addGlow(126 - 58 * i, 80));
        auto spark = std::make_shared<Shape>();
        spark->graphics().beginFill(0xFFFFFF);
        spark->graphics().drawRect(0, 0, 4, 4);
        spark->setX(180);
        spark->setY(60);
        s.stage->addChild(spark);
        ASSERT_TRUE(s.frame());
        const auto settle = platform::render::SettledContainers::SETTLE_FRAMES;
        for (std::uint64_t frame = 0; frame <= settle; ++frame)
            ASSERT_TRUE(s.frame()) << c.what << ", frame " << frame;
        ASSERT_EQ(s.renderer.settled().lastTold(*glows[0]).children, 0u) << c.what;
        // Over the neighbour's far side only.
        spark->setY(96);
        EXPECT_TRUE(s.frame()) << c.what << ": " << FrameCheck::describe(s.check.lastDifference());
        for (const auto& g : glows)
            EXPECT_EQ(s.renderer.settled().lastTold(*g).children, 12u) << c.what;
    }
}
