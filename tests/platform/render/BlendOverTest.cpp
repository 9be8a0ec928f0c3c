#include <gtest/gtest.h>

#include <cairo.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "platform/render/BlendOver.h"

using platform::render::blendLanes;
using platform::render::blendOver;
using platform::render::copyPixels;
using platform::render::keepCoveredRow;
using platform::render::limitBlendLanes;

namespace {

struct Image {
    int w, h;
    std::vector<std::uint32_t> pixels;
    pixman_image_t* image;
    Image(int width, int height, pixman_format_code_t format = PIXMAN_a8r8g8b8)
        : w(width),
          h(height),
          pixels(static_cast<std::size_t>(width) * height),
          image(pixman_image_create_bits(format, width, height, pixels.data(), width * 4)) {}
    ~Image() { pixman_image_unref(image); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
};

// Premultiplied pixels as rasters hold them, in runs: clear, opaque, translucent, and a few with
// a channel over their alpha, which only saturation keeps in range.
void fill(Image& image, std::mt19937& random) {
    for (std::size_t i = 0; i < image.pixels.size();) {
        const unsigned kind = random() % 5;
        const std::size_t run = 1 + random() % 19;
        for (std::size_t k = 0; k < run && i < image.pixels.size(); ++k, ++i) {
            std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            const std::uint32_t top = kind == 4 ? 255 : a;
            std::uint32_t r = random() % (top + 1), g = random() % (top + 1), b = random() % (top + 1);
            image.pixels[i] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}

// Runs `check` once for each width of the blends in `widths` that this machine has, the blends
// taken no wider, then lets them take their widest again.
template <typename Check>
void atEachWidth(std::initializer_list<int> widths, Check check) {
    for (int lanes : widths) {
        limitBlendLanes(lanes);
        if (blendLanes() != lanes) continue;
        SCOPED_TRACE(std::to_string(lanes) + " pixels at a time");
        check();
    }
    limitBlendLanes(16);
}

}  // namespace

// Blending sixteen or eight pixels at a time gives pixman's very pixels, whatever the
// rectangle's width (the last few pixels of a row go as a part of sixteen or eight), its place
// in either image, and the pixels.
TEST(BlendOverTest, GivesPixmansOwnPixels) {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here: pixman blends everything";
    atEachWidth({16, 8}, [] {
        std::mt19937 random(5);
        Image source(61, 23), expected(70, 30), blended(70, 30);
        struct Case {
            int sx, sy, tx, ty, w, h;
        };
        std::vector<Case> cases;
        for (int w = 1; w <= 40; ++w)
            cases.push_back({w % 7, w % 3, (w * 5) % 29, w % 4, w, 1 + w % 5});
        cases.push_back({0, 0, 0, 0, 61, 23});
        cases.push_back({0, 0, 9, 7, 61, 23});
        // Up to the last pixel of both images, the row ending in a part of sixteen or eight.
        cases.push_back({54, 20, 63, 27, 7, 3});
        for (const Case& c : cases) {
            fill(source, random);
            fill(expected, random);
            blended.pixels = expected.pixels;
            pixman_image_composite32(PIXMAN_OP_OVER, source.image, nullptr, expected.image, c.sx, c.sy, 0, 0, c.tx,
                                     c.ty, c.w, c.h);
            ASSERT_TRUE(blendOver(source.image, c.sx, c.sy, blended.image, c.tx, c.ty, c.w, c.h));
            EXPECT_EQ(0, std::memcmp(expected.pixels.data(), blended.pixels.data(), expected.pixels.size() * 4))
                << c.w << "x" << c.h << " from " << c.sx << "," << c.sy << " to " << c.tx << "," << c.ty;
        }
    });
}

// At an alpha below 255 the pixels are those Cairo gives painting the raster at that alpha
// through the rectangle, as the compositor did.
TEST(BlendOverTest, AtAnAlphaGivesCairosPaintWithAlpha) {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here: pixman blends everything";
    atEachWidth({16, 8}, [] {
        std::mt19937 random(11);
        Image source(45, 17), expected(50, 20), blended(50, 20);
        cairo_surface_t* sourceSurface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(source.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, source.w, source.h, source.w * 4);
        cairo_surface_t* target =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(expected.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, expected.w, expected.h, expected.w * 4);
        for (int alpha : {0, 1, 77, 128, 200, 254}) {
            for (int w : {1, 7, 8, 13, 16, 17, 31, 45}) {
                fill(source, random);
                fill(expected, random);
                blended.pixels = expected.pixels;
                const int sx = (45 - w) / 2, sy = 2, tx = 3, ty = 1, h = 15;
                cairo_surface_mark_dirty(sourceSurface);
                cairo_surface_mark_dirty(target);
                cairo_t* cr = cairo_create(target);
                cairo_rectangle(cr, tx, ty, w, h);
                cairo_clip(cr);
                cairo_set_source_surface(cr, sourceSurface, tx - sx, ty - sy);
                cairo_paint_with_alpha(cr, alpha / 255.0);
                cairo_destroy(cr);
                cairo_surface_flush(target);
                ASSERT_TRUE(
                    blendOver(source.image, sx, sy, blended.image, tx, ty, w, h, static_cast<std::uint8_t>(alpha)));
                EXPECT_EQ(0, std::memcmp(expected.pixels.data(), blended.pixels.data(), expected.pixels.size() * 4))
                    << "alpha " << alpha << ", " << w << " wide";
            }
        }
        cairo_surface_destroy(target);
        cairo_surface_destroy(sourceSurface);
    });
}

// Where pixman clips or converts, it is left to pixman, and nothing is drawn.
TEST(BlendOverTest, LeavesToPixmanWhatItCannotBlendAsIs) {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here: pixman blends everything";
    Image source(10, 10), target(20, 20), opaqueTarget(20, 20, PIXMAN_x8r8g8b8), opaqueSource(10, 10, PIXMAN_x8r8g8b8);
    for (auto& p : source.pixels)
        p = 0x80402010;
    const std::vector<std::uint32_t> before = target.pixels;
    const struct {
        std::string what;
        pixman_image_t *from, *to;
        int sx, sy, tx, ty, w, h;
    } refused[] = {
        {"past the source's right", source.image, target.image, 5, 0, 0, 0, 6, 2},
        {"above the source", source.image, target.image, 0, -1, 0, 0, 2, 2},
        {"past the target's bottom", source.image, target.image, 0, 0, 0, 15, 4, 6},
        {"left of the target", source.image, target.image, 0, 0, -2, 0, 4, 4},
        {"a target without alpha", source.image, opaqueTarget.image, 0, 0, 0, 0, 4, 4},
        {"a source without alpha", opaqueSource.image, target.image, 0, 0, 0, 0, 4, 4},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(blendOver(r.from, r.sx, r.sy, r.to, r.tx, r.ty, r.w, r.h)) << r.what;
        EXPECT_EQ(before, target.pixels) << r.what;
    }
    // Without the wide instructions all is left to pixman.
    limitBlendLanes(1);
    EXPECT_FALSE(blendOver(source.image, 0, 0, target.image, 0, 0, 4, 4));
    EXPECT_EQ(before, target.pixels);
    limitBlendLanes(16);
}

// A copy gives pixman's SRC pixels, a source without alpha coming out opaque; a rectangle that
// leaves either image, or a target without alpha, is left to pixman with nothing copied.
TEST(BlendOverTest, CopiesAsPixmansSource) {
    std::mt19937 random(3);
    for (pixman_format_code_t format : {PIXMAN_a8r8g8b8, PIXMAN_x8r8g8b8}) {
        Image source(33, 12, format), expected(40, 16), copied(40, 16);
        fill(source, random);
        for (const auto& [sx, sy, tx, ty, w, h] :
             std::vector<std::array<int, 6>>{{0, 0, 0, 0, 33, 12}, {5, 3, 7, 4, 28, 9}, {32, 11, 39, 15, 1, 1}}) {
            fill(expected, random);
            copied.pixels = expected.pixels;
            pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, expected.image, sx, sy, 0, 0, tx, ty, w, h);
            ASSERT_TRUE(copyPixels(source.image, sx, sy, copied.image, tx, ty, w, h));
            EXPECT_EQ(expected.pixels, copied.pixels) << w << "x" << h << " from " << sx << "," << sy;
        }
    }
    Image source(10, 10), target(20, 20), opaqueTarget(20, 20, PIXMAN_x8r8g8b8), narrow(10, 10, PIXMAN_r5g6b5);
    fill(source, random);
    const std::vector<std::uint32_t> before = target.pixels;
    EXPECT_FALSE(copyPixels(source.image, 5, 0, target.image, 0, 0, 6, 2));
    EXPECT_FALSE(copyPixels(source.image, 0, 0, target.image, 0, -1, 2, 2));
    EXPECT_FALSE(copyPixels(source.image, 0, 0, target.image, 16, 0, 5, 2));
    EXPECT_FALSE(copyPixels(narrow.image, 0, 0, target.image, 0, 0, 4, 4));
    EXPECT_EQ(before, target.pixels);
    EXPECT_FALSE(copyPixels(source.image, 0, 0, opaqueTarget.image, 0, 0, 4, 4));
}

// Scaling pixels by their coverage gives what pixman's destination-in through an A8 mask gives,
// for rows of every width up to 40 (sixteen or eight at a time, and one by one) and coverage in
// runs of none, full and partial, as a mask's edge has it.
TEST(BlendOverTest, KeepsPixelsCoveredAsPixmansDestinationIn) {
    atEachWidth({16, 8, 1}, [] {
        std::mt19937 random(11);
        for (int w = 1; w <= 40; ++w) {
            Image expected(w, 3), kept(w, 3);
            fill(expected, random);
            kept.pixels = expected.pixels;
            std::vector<std::uint8_t> cover(static_cast<std::size_t>(w) * 3);
            for (std::size_t i = 0; i < cover.size();) {
                const unsigned kind = random() % 3;
                for (std::size_t run = 1 + random() % 12; run > 0 && i < cover.size(); --run, ++i)
                    cover[i] = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : random() % 256);
            }
            // Stride a multiple of four, as pixman wants it.
            const int maskStride = (w + 3) / 4 * 4;
            std::vector<std::uint8_t> maskBytes(static_cast<std::size_t>(maskStride) * 3);
            for (int y = 0; y < 3; ++y)
                std::memcpy(&maskBytes[static_cast<std::size_t>(y) * maskStride],
                            &cover[static_cast<std::size_t>(y) * w], static_cast<std::size_t>(w));
            pixman_image_t* mask = pixman_image_create_bits(
                PIXMAN_a8, w, 3, reinterpret_cast<std::uint32_t*>(maskBytes.data()), maskStride);
            pixman_image_composite32(PIXMAN_OP_IN_REVERSE, mask, nullptr, expected.image, 0, 0, 0, 0, 0, 0, w, 3);
            pixman_image_unref(mask);
            for (int y = 0; y < 3; ++y)
                keepCoveredRow(&kept.pixels[static_cast<std::size_t>(y) * w], &cover[static_cast<std::size_t>(y) * w],
                               w);
            ASSERT_EQ(kept.pixels, expected.pixels) << "width " << w;
        }
    });
}
