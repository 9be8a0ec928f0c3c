#include "platform/render/OpListBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Compositor.h"

using namespace platform::display;
using namespace platform::render;

namespace {

constexpr int ListW = 200, ListH = 160;

// A panel of translucent parts over its own drawing, with a figure playing on top of it that
// changes every frame, walked frame after frame as the renderer walks it.
struct Panel {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(ListW, ListH);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> parts;
    std::shared_ptr<Shape> top = circle(0xE02040, 14);
    RasterCache cache;
    SettledContainers settled;
    std::uint64_t frame = 0;
    // Device pixels a unit: at 3 the panel is larger than a container drawn again at no cost.
    int scale = 1;

    struct Walked {
        std::size_t steps;
        int drawn;
        int most;  // the largest channel difference from the tree walked object by object
    };

    static std::shared_ptr<Shape> circle(std::uint32_t colour, double radius) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(colour, 0.6);
        s->graphics().drawCircle(0, 0, radius);
        return s;
    }

    explicit Panel(int deviceScale = 1) : scale(deviceScale) {
        panel->graphics().beginFill(0xF0E0C0, 0.8);
        panel->graphics().drawRoundRect(0, 0, 150, 110, 12);
        for (int i = 0; i < 5; ++i) {
            parts.push_back(circle(0x3060C0 + i * 0x202000, 18));
            parts.back()->setX(25 + i * 25);
            parts.back()->setY(50);
            panel->addChild(parts.back());
        }
        panel->setX(20.25);
        panel->setY(15);
        stage->addChild(panel);
    }

    std::vector<std::uint32_t> picture(const std::vector<CompositeOp>& ops) const {
        Raster r(ListW * scale, ListH * scale);
        Compositor::composite(r.surface(), 0, 0, ops, {{0, 0, ListW * scale, ListH * scale}}, 0);
        cairo_surface_flush(r.surface());
        const auto* data = cairo_image_surface_get_data(r.surface());
        const int stride = cairo_image_surface_get_stride(r.surface());
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < ListH * scale; ++y)
            for (int x = 0; x < ListW * scale; ++x)
                pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride)[x]);
        return pixels;
    }

    // The next frame, the figure on top moved on first when it is shown.
    Walked next() {
        top->setX(top->x() + 1);
        const std::vector<IntRect> all{{0, 0, ListW * scale, ListH * scale}};
        const Matrix device{double(scale), 0, 0, double(scale), 0, 0};
        OpListBuilder builder(cache, &settled, ++frame);
        std::vector<CompositeOp> ops;
        builder.build(*stage, device, all[0], all, ops);
        RasterCache fresh;
        OpListBuilder straight(fresh, nullptr, frame);
        std::vector<CompositeOp> reference;
        straight.build(*stage, device, all[0], all, reference);
        const auto a = picture(ops), b = picture(reference);
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int s = 0; s < 32; s += 8)
                most = std::max(most, std::abs(int((a[i] >> s) & 0xFF) - int((b[i] >> s) & 0xFF)));
        return {ops.size(), builder.rastersDrawn(), most};
    }

    void settle() {
        for (std::uint64_t i = 0; i <= SettledContainers::SETTLE_FRAMES; ++i)
            next();
    }
};

// A layer composited whole rounds a little differently from its parts composited one by one.
constexpr int ROUNDING = 3;

}  // namespace

TEST(OpListBuilder, AContainerKeepsItsStillLowerChildrenAsOneRasterUnderAChangingTop) {
    Panel p;
    p.settle();
    EXPECT_EQ(p.next().steps, 1u) << "settled whole";
    p.top->setY(60);
    p.panel->addChild(p.top);
    Panel::Walked w = p.next();
    EXPECT_EQ(w.steps, 2u) << "the settled raster, then the figure";
    EXPECT_EQ(w.drawn, 1) << "only the figure is drawn: the panel's raster is the one it had";
    EXPECT_LE(w.most, ROUNDING);
    for (int i = 0; i < 5; ++i) {
        w = p.next();
        EXPECT_EQ(w.steps, 2u);
        EXPECT_EQ(w.drawn, 0);
        EXPECT_LE(w.most, ROUNDING);
    }
    // The figure goes: the panel is whole again, still the same raster.
    p.panel->removeChild(p.top);
    w = p.next();
    EXPECT_EQ(w.steps, 1u);
    EXPECT_EQ(w.drawn, 0);
}

TEST(OpListBuilder, AChangeUnderTheChangingTopDrawsTheContainerAsItIsUntilItSettlesAgain) {
    struct Case {
        const char* what;
        std::function<void(Panel&)> change;
        // The steps right after the change: the tree's one by one, or the lowest children that
        // stayed, still enough to be kept, in one.
        std::size_t steps;
    };
    const std::vector<Case> cases = {
        {"a lower child moves", [](Panel& p) { p.parts[1]->setX(p.parts[1]->x() + 3); }, 7},
        {"a lower child fades", [](Panel& p) { p.parts[1]->setAlpha(0.5); }, 7},
        {"a lower child is hidden", [](Panel& p) { p.parts[0]->setVisible(false); }, 6},
        {"a lower child redraws", [](Panel& p) { p.parts[1]->graphics().drawCircle(0, 0, 6); }, 7},
        {"a child is added low", [](Panel& p) { p.panel->addChildAt(Panel::circle(0x20A040, 9), 1); }, 8},
        {"the fifth child redraws over four still ones", [](Panel& p) { p.parts[4]->graphics().drawCircle(0, 0, 6); },
         3},
        {"a child is added under the top", [](Panel& p) { p.panel->addChildAt(Panel::circle(0x20A040, 9), 5); }, 3},
        {"a lower child is removed", [](Panel& p) { p.panel->removeChild(p.parts[2]); }, 6},
        {"two lower children swap", [](Panel& p) { p.panel->swapChildren(p.parts[0], p.parts[3]); }, 7},
        {"the container's own drawing changes", [](Panel& p) { p.panel->graphics().drawRect(100, 80, 30, 20); }, 7},
        {"the container moves off whole pixels", [](Panel& p) { p.panel->setX(p.panel->x() + 0.5); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel p;
        p.panel->addChild(p.top);
        p.settle();
        ASSERT_EQ(p.next().steps, 2u) << "settled under the top";
        c.change(p);
        Panel::Walked w = p.next();
        EXPECT_EQ(w.steps, c.steps);
        if (w.steps > 3) {
            EXPECT_EQ(w.most, 0) << "drawn object by object, as a full repaint draws it";
        } else {
            EXPECT_LE(w.most, ROUNDING);
        }
        p.settle();
        w = p.next();
        EXPECT_EQ(w.steps, 2u) << "settled again";
        EXPECT_LE(w.most, ROUNDING);
    }
}

TEST(OpListBuilder, ALargeContainerWaitsLongerAfterItsPartChangedAndDoesNotGrowItInSteps) {
    Panel p(3);
    p.panel->addChild(p.top);
    p.settle();
    ASSERT_EQ(p.next().steps, 2u);
    const auto redraw = [&] { p.parts[4]->graphics().drawCircle(0, 0, 6); };
    // The four lowest children stayed, but a small container would keep them at once.
    redraw();
    EXPECT_EQ(p.next().steps, 7u);
    std::vector<std::size_t> steps;
    for (std::uint64_t i = 0; i < 2 * SettledContainers::SETTLE_FRAMES + 2; ++i) {
        redraw();
        Panel::Walked w = p.next();
        steps.push_back(w.steps);
        EXPECT_LE(w.most, ROUNDING);
    }
    EXPECT_EQ(steps[SettledContainers::SETTLE_FRAMES + 5], 7u) << "still waiting";
    EXPECT_EQ(steps.back(), 3u) << "the four still children in one raster, then the fifth and the top";
    // The fifth stays as well: the part kept does not grow by it.
    for (std::uint64_t i = 0; i <= SettledContainers::SETTLE_FRAMES + 1; ++i)
        EXPECT_EQ(p.next().steps, 3u);
    // Without the top the whole container has stayed as it is and is kept whole.
    p.panel->removeChild(p.top);
    Panel::Walked w = p.next();
    EXPECT_EQ(w.steps, 1u);
    EXPECT_LE(w.most, ROUNDING);
}

// A figure fading in and out every few frames over a large container's kept part leaves that
// part kept: its translucent pixels go over the raster as over the parts, within rounding.
TEST(OpListBuilder, ALargeContainerKeepsItsPartUnderAFigureFadingInAndOut) {
    Panel p(3);
    p.panel->addChild(p.top);
    p.settle();
    ASSERT_EQ(p.next().steps, 2u) << "the parts in one raster, then the figure";
    std::vector<int> notKept;
    // Twelve fades, while the figure moving on stays over the panel.
    for (int frame = 0; frame < 144; ++frame) {
        p.top->setAlpha(frame % 12 < 3 ? 0.5 : 1);
        const Panel::Walked w = p.next();
        EXPECT_LE(w.most, ROUNDING) << "frame " << frame;
        if (w.steps != 2) notKept.push_back(frame);
    }
    EXPECT_EQ(notKept, std::vector<int>{});
}

// Two layers that stay under children that keep changing, over a large area, are kept as one
// raster (a card's background and frame under cells that blast); in a small container they are
// not worth one.
TEST(OpListBuilder, ALargeContainerKeepsItsTwoStillLowestChildrenAsOneRaster) {
    for (int scale : {3, 1}) {
        Panel p(scale);
        p.panel->addChild(p.top);
        const auto change = [&] { p.parts[2]->graphics().drawCircle(0, 0, 6); };
        for (std::uint64_t i = 0; i <= SettledContainers::SETTLE_FRAMES + 1; ++i) {
            change();
            p.next();
        }
        change();
        const Panel::Walked w = p.next();
        EXPECT_EQ(w.steps, scale == 3 ? 5u : 7u) << "scale " << scale;
        EXPECT_LE(w.most, ROUNDING) << "scale " << scale;
    }
}

// A large container with fewer children than a small one is kept with does the same: a photo's
// frame and picture under a shutter playing over them.
TEST(OpListBuilder, ALargeContainerOfTwoStillChildrenAndAChangingTopKeepsTheTwo) {
    for (int scale : {3, 1}) {
        Panel p(scale);
        while (p.panel->numChildren() > 2)
            p.panel->removeChildAt(2);
        p.panel->addChild(p.top);
        p.settle();
        const Panel::Walked w = p.next();
        EXPECT_EQ(w.steps, scale == 3 ? 2u : 4u) << "scale " << scale;
        EXPECT_EQ(w.drawn, 0) << "scale " << scale << ": the kept raster stays; the top moves by whole pixels";
        EXPECT_LE(w.most, ROUNDING) << "scale " << scale;
    }
}
