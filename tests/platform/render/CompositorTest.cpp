#include "platform/render/Compositor.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/render/Raster.h"

using platform::render::CompositeOp;
using platform::render::Compositor;
using platform::render::IntRect;
using platform::render::Raster;

namespace {

constexpr int W = 240, H = 180;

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
    return {data, data + std::size_t(cairo_image_surface_get_stride(s)) * H};
}

}  // namespace

// Steps beneath the opaque middles of others are drawn only around them: the pixels come out as
// when every step is drawn whole, whatever the order of opaque and translucent steps, their
// alphas and the clips.
TEST(Compositor, StepsHiddenByOpaqueOnesAboveDrawAsWhenDrawnWhole) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        std::vector<CompositeOp> ops;
        CompositeOp fill;
        fill.area = fill.opaque = {0, 0, W, H};
        fill.color = 0x336699;
        fill.copy = true;
        ops.push_back(fill);
        const int count = 4 + static_cast<int>(rng() % 10);
        for (int i = 0; i < count; ++i) {
            CompositeOp op;
            const int w = 70 + static_cast<int>(rng() % 120), h = 70 + static_cast<int>(rng() % 100);
            op.sourceX = static_cast<int>(rng() % W) - 40;
            op.sourceY = static_cast<int>(rng() % H) - 40;
            op.area = IntRect{op.sourceX, op.sourceY, w, h}.intersect({0, 0, W, H});
            if (op.area.empty()) continue;
            if (rng() % 5 == 0) {
                op.color = rng() & 0xFFFFFF;
                op.alpha = static_cast<std::uint8_t>(rng() % 2 ? 255 : 90);
                op.copy = op.alpha == 255 && rng() % 2;
                if (op.alpha == 255) op.opaque = op.area;
            } else {
                op.source = framedRaster(rng, w, h);
                op.alpha = static_cast<std::uint8_t>(rng() % 3 ? 255 : 160);
                if (op.alpha == 255)
                    op.opaque = op.source->opaqueInside().moved(op.sourceX, op.sourceY).intersect(op.area);
            }
            ops.push_back(op);
        }
        std::vector<IntRect> clips = {{0, 0, W, H}};
        if (seed % 2) clips = {{5, 7, 100, 90}, {130, 20, 100, 150}};
        std::vector<CompositeOp> whole = ops;
        for (std::size_t i = 1; i < whole.size(); ++i)
            whole[i].opaque = {};

        cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_surface_t* plain = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        Compositor::composite(cut, 0, 0, ops, clips, 0);
        Compositor::composite(plain, 0, 0, whole, clips, 0);
        EXPECT_TRUE(pixelsOf(cut) == pixelsOf(plain)) << "seed " << seed;
        cairo_surface_destroy(cut);
        cairo_surface_destroy(plain);
    }
}
