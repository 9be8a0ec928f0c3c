#include "platform/render/Compositor.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/render/HelperLimit.h"
#include "platform/render/Raster.h"
#include "platform/render/WorkerPool.h"

using platform::render::CompositeOp;
using platform::render::Compositor;
using platform::render::HelperLimit;
using platform::render::IntRect;
using platform::render::Raster;
using platform::render::WorkerPool;

namespace {

constexpr int CanvasW = 240, CanvasH = 180;

// A raster with an opaque middle, translucent or empty around it.
std::shared_ptr<Raster> framedRaster(std::mt19937& rng, int w, int h) {
    auto raster = std::make_shared<Raster>(w, h);
    cairo_t* cr = cairo_create(raster->surface());
    cairo_set_source_rgba(cr, (rng() % 256) / 255.0, (rng() % 256) / 255.0, (rng() % 256) / 255.0, 0.5);
    cairo_paint(cr);
    const int border = 1 + static_cast<int>(rng() % 12);
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    cairo_set_source_rgb(cr, (rng() % 256) / 255.0, (rng() % 256) / 255.0, (rng() % 256) / 255.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(raster->surface());
    return raster;
}

std::vector<unsigned char> pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    return {data, data + std::size_t(cairo_image_surface_get_stride(s)) * CanvasH};
}

// Whether two lists of steps composite to the same pixels over the clips.
bool drawAlike(const std::vector<CompositeOp>& a, const std::vector<CompositeOp>& b,
               const std::vector<IntRect>& clips) {
    cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CanvasW, CanvasH);
    cairo_surface_t* other = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CanvasW, CanvasH);
    Compositor::composite(one, 0, 0, a, clips, 0);
    Compositor::composite(other, 0, 0, b, clips, 0);
    const bool alike = pixelsOf(one) == pixelsOf(other);
    cairo_surface_destroy(one);
    cairo_surface_destroy(other);
    return alike;
}

// A frame's steps over a fill: solid fills, some put in place of what lies beneath, and rasters
// made by `raster`, at full alpha or translucent.
template <typename MakeRaster>
std::vector<CompositeOp> randomSteps(std::mt19937& rng, const MakeRaster& raster) {
    std::vector<CompositeOp> ops;
    CompositeOp fill;
    fill.area = fill.opaque = {0, 0, CanvasW, CanvasH};
    fill.color = 0x336699;
    fill.copy = true;
    ops.push_back(fill);
    const int count = 4 + static_cast<int>(rng() % 10);
    for (int i = 0; i < count; ++i) {
        CompositeOp op;
        const int w = 70 + static_cast<int>(rng() % 120), h = 70 + static_cast<int>(rng() % 100);
        op.sourceX = static_cast<int>(rng() % CanvasW) - 40;
        op.sourceY = static_cast<int>(rng() % CanvasH) - 40;
        op.area = IntRect{op.sourceX, op.sourceY, w, h}.intersect({0, 0, CanvasW, CanvasH});
        if (op.area.empty()) continue;
        if (rng() % 5 == 0) {
            op.color = rng() & 0xFFFFFF;
            op.alpha = static_cast<std::uint8_t>(rng() % 2 ? 255 : 90);
            op.copy = op.alpha == 255 && rng() % 2;
            if (op.alpha == 255) op.opaque = op.area;
        } else {
            op.source = raster(rng, w, h);
            op.alpha = static_cast<std::uint8_t>(rng() % 3 ? 255 : 160);
            if (op.alpha == 255) op.opaque = op.source->opaqueInside().moved(op.sourceX, op.sourceY).intersect(op.area);
        }
        ops.push_back(op);
    }
    return ops;
}

}  // namespace

// Steps beneath the opaque middles of others are drawn only around them, and those middles are
// copied rather than blended: the pixels come out as when every step is blended whole, whatever
// the order of opaque and translucent steps, their alphas and the clips.
TEST(Compositor, StepsHiddenByOpaqueOnesAboveDrawAsWhenDrawnWhole) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        std::vector<CompositeOp> ops = randomSteps(rng, framedRaster);
        std::vector<IntRect> clips = {{0, 0, CanvasW, CanvasH}};
        if (seed % 2) clips = {{5, 7, 100, 90}, {130, 20, 100, 150}};
        std::vector<CompositeOp> whole = ops;
        for (std::size_t i = 1; i < whole.size(); ++i)
            whole[i].opaque = {};

        EXPECT_TRUE(drawAlike(ops, whole, clips)) << "seed " << seed;
    }
}

namespace {

// A raster mostly transparent, as a blast's: a few blobs, some translucent, over nothing.
std::shared_ptr<Raster> sparseRaster(std::mt19937& rng, int w, int h) {
    auto raster = std::make_shared<Raster>(w, h);
    cairo_t* cr = cairo_create(raster->surface());
    const int blobs = 1 + static_cast<int>(rng() % 4);
    for (int b = 0; b < blobs; ++b) {
        cairo_arc(cr, rng() % w, rng() % h, 2 + rng() % 14, 0, 6.2832);
        cairo_set_source_rgba(cr, (rng() % 256) / 255.0, (rng() % 256) / 255.0, (rng() % 256) / 255.0,
                              rng() % 2 ? 1.0 : 0.4);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(raster->surface());
    return raster;
}

std::int64_t total(const std::vector<std::int64_t>& work) {
    std::int64_t sum = 0;
    for (std::int64_t w : work)
        sum += w;
    return sum;
}

}  // namespace

// Steps cut to the parts of their rasters that show put down the same pixels, opaque middles,
// translucent steps and fills among them, and fewer of them.
TEST(Compositor, StepsCutToWhatTheirRastersShowDrawTheSame) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const std::vector<CompositeOp> ops = randomSteps(
            rng, [](std::mt19937& r, int w, int h) { return r() % 3 ? sparseRaster(r, w, h) : framedRaster(r, w, h); });
        std::vector<IntRect> clips = {{0, 0, CanvasW, CanvasH}};
        if (seed % 2) clips = {{3, 4, 120, 100}, {140, 10, 90, 160}};
        std::vector<CompositeOp> cut = ops;
        Compositor::cutToShown(cut);
        EXPECT_LE(total(Compositor::work(cut, clips)), total(Compositor::work(ops, clips))) << "seed " << seed;

        EXPECT_TRUE(drawAlike(cut, ops, clips)) << "seed " << seed;
    }
}

// A raster's shown parts hold every pixel that is not zero, a colour without alpha too (drawn
// over, it still adds), and leave out the empty rows and columns around and between its blobs.
TEST(Compositor, ARastersShownPartsHoldAllItsPixelsAndLittleElse) {
    struct Case {
        const char* what;
        std::vector<IntRect> painted;
        std::uint32_t pixel;
        std::int64_t most;  // pixels the parts may hold at most
    };
    const Case cases[] = {
        {"nothing", {}, 0xFF000000u, 0},
        {"a dot in a corner", {{150, 110, 2, 3}}, 0xFF102030u, 6},
        {"colour without alpha", {{10, 20, 5, 5}}, 0x00000001u, 25},
        {"two blobs far apart", {{5, 5, 20, 10}, {120, 90, 30, 20}}, 0x80402010u, 200 + 600 + Raster::CUT_COST},
        {"all of it", {{0, 0, 160, 120}}, 0xFFFFFFFFu, 160 * 120},
    };
    for (const Case& c : cases) {
        Raster raster(160, 120);
        cairo_surface_t* s = raster.surface();
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (const IntRect& r : c.painted)
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x)
                    std::memcpy(data + y * stride + x * 4, &c.pixel, 4);
        cairo_surface_mark_dirty(s);
        const std::vector<IntRect>& parts = raster.shownParts();
        std::int64_t held = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            held += parts[i].area();
            EXPECT_TRUE(IntRect({0, 0, 160, 120}).contains(parts[i])) << c.what;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].intersects(parts[j])) << c.what;
        }
        EXPECT_LE(held, c.most) << c.what;
        for (const IntRect& r : c.painted) {
            std::int64_t in = 0;
            for (const IntRect& p : parts)
                in += p.intersect(r).area();
            EXPECT_EQ(in, r.area()) << c.what;
        }
    }
}

// Drawn over in place, a raster's shown parts are found again.
TEST(Compositor, ARasterRedrawnShowsItsNewParts) {
    Raster raster(100, 100);
    EXPECT_TRUE(raster.shownParts().empty());
    cairo_t* cr = cairo_create(raster.surface());
    cairo_rectangle(cr, 60, 70, 10, 10);
    cairo_fill(cr);
    cairo_destroy(cr);
    raster.redrawn();
    EXPECT_EQ(raster.shownParts(), std::vector<IntRect>({{60, 70, 10, 10}}));
}

// A raster drawn over at every look gives up its opaque middle and its shown parts while it goes
// on changing (an empty middle hides nothing and all of the raster holds every pixel, so nothing is
// drawn wrong), and finds them again at the first look after it stood still; one drawn over now and
// then finds its new ones each time.
TEST(Compositor, ARasterChangingAtEveryLookLooksThroughItOnceItStandsStill) {
    const auto middle = [](int inset) { return IntRect{inset, inset, 100 - 2 * inset, 100 - 2 * inset}; };
    struct Case {
        const char* what;
        std::function<IntRect(Raster&)> look;
        IntRect changing;  // what a look tells while the raster keeps changing
    };
    const Case cases[] = {
        {"opaque middle", [](Raster& r) { return r.opaqueInside(); }, {}},
        {"shown parts",
         [](Raster& r) {
             const auto& parts = r.shownParts();
             return parts.size() == 1 ? parts[0] : IntRect{-1, -1, 0, 0};
         },
         {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Raster raster(100, 100);
        const auto paint = [&](int inset) {
            cairo_t* cr = cairo_create(raster.surface());
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_rectangle(cr, inset, inset, 100 - 2 * inset, 100 - 2 * inset);
            cairo_fill(cr);
            cairo_destroy(cr);
            cairo_surface_flush(raster.surface());
            raster.redrawn();
        };
        paint(10);
        EXPECT_EQ(c.look(raster), middle(10));
        EXPECT_EQ(c.look(raster), middle(10)) << "looked at again unchanged";
        for (int look = 1; look <= 6; ++look) {
            paint(10 + look);
            const IntRect found = c.look(raster);
            EXPECT_EQ(found, look < Raster::CHANGING_LOOKS ? middle(10 + look) : c.changing) << "look " << look;
        }
        EXPECT_EQ(c.look(raster), middle(16)) << "standing still";
        EXPECT_EQ(c.look(raster), middle(16));
        paint(20);
        EXPECT_EQ(c.look(raster), middle(20)) << "changed once after standing still";
    }
}

// Shares of clips under many layers hold fewer of their pixels: what each share puts down is even.
TEST(Compositor, SharesFollowWhatTheClipsCost) {
    struct Case {
        std::vector<IntRect> clips;
        std::vector<std::int64_t> costs;
        int count;
    };
    const Case cases[] = {
        // A deep clip beside a plain one of the same size: it is cut into more pieces.
        {{{0, 0, 100, 100}, {200, 0, 100, 100}}, {80000, 10000}, 6},
        {{{0, 0, 50, 400}, {0, 500, 300, 20}, {400, 400, 10, 10}}, {20000, 60000, 5000}, 4},
        {{{0, 0, 10, 10}}, {1}, 3},  // cheaper than a row of it
    };
    for (const Case& c : cases) {
        const auto shares = Compositor::shares(c.clips, c.count, c.costs);
        ASSERT_FALSE(shares.empty());
        EXPECT_LE(static_cast<int>(shares.size()), c.count);
        std::int64_t all = 0, dearestRow = 0;
        std::vector<std::int64_t> perRow;
        for (std::size_t i = 0; i < c.clips.size(); ++i) {
            perRow.push_back(std::max<std::int64_t>((c.costs[i] + c.clips[i].h - 1) / c.clips[i].h, 1));
            all += perRow.back() * c.clips[i].h;
            dearestRow = std::max(dearestRow, perRow.back());
        }
        const std::int64_t share = (all + c.count - 1) / c.count;
        std::int64_t covered = 0, clipArea = 0;
        for (const IntRect& r : c.clips)
            clipArea += r.area();
        for (std::size_t s = 0; s < shares.size(); ++s) {
            std::int64_t cost = 0;
            for (const IntRect& p : shares[s]) {
                covered += p.area();
                std::size_t owner = c.clips.size();
                for (std::size_t i = 0; i < c.clips.size(); ++i)
                    if (c.clips[i].contains(p)) owner = i;
                ASSERT_LT(owner, c.clips.size());
                cost += perRow[owner] * p.h;
            }
            EXPECT_LE(cost, share + share / 2 + dearestRow);
            if (s + 1 < shares.size()) {
                EXPECT_GE(cost, share);
            }
        }
        EXPECT_EQ(covered, clipArea);
    }
}

// A pool that holds back all its helpers (a busy machine kept them waiting) is given them back by
// the frames that want them: compositing many pixels asks for helpers however few it wakes now.
TEST(Compositor, FramesOfManyPixelsGiveBackHelpersAPoolHeldBack) {
    using Clock = std::chrono::steady_clock;
    WorkerPool pool(2);
    // Runs whose helper finishes long after the caller's own task make the pool hold back.
    while (pool.helpersWoken() > 0) {
        std::atomic<bool> helperIn{false};
        std::atomic<Clock::rep> callerDone{0};
        const Clock::time_point start = Clock::now();
        pool.run(2, pool.size(), [&](int, int slot) {
            if (slot == 0) {
                while (!helperIn)
                    std::this_thread::yield();
                callerDone = std::max<Clock::rep>((Clock::now() - start).count(), 1);
                return;
            }
            helperIn = true;
            while (callerDone == 0)
                std::this_thread::yield();
            const Clock::duration late = Clock::duration(4 * callerDone) + std::chrono::milliseconds(1);
            while (Clock::now() - start < late)
                std::this_thread::yield();
        });
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 256);
    CompositeOp fill;
    fill.area = fill.opaque = {0, 0, 1024, 256};
    fill.color = 0x336699;
    fill.copy = true;
    const std::vector<CompositeOp> ops{fill};
    const std::vector<IntRect> clips{fill.area};
    for (int i = 0; i < HelperLimit::GOOD_RUNS && pool.helpersWoken() == 0; ++i)
        Compositor::compositeInBands(frame, ops, clips, Compositor::work(ops, clips), pool);
    EXPECT_GT(pool.helpersWoken(), 0);
    cairo_surface_destroy(frame);
}
