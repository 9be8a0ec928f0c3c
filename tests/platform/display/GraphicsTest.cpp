#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Graphics.h"

using namespace platform::display;

namespace {

constexpr int W = 160, H = 120;

struct Target {
    cairo_matrix_t ctm;
    // Empty: no clip.
    std::vector<double> clip;
    double offsetX = 0, offsetY = 0;
};

void prepare(cairo_t* cr, const Target& t) {
    cairo_set_matrix(cr, &t.ctm);
    if (!t.clip.empty()) {
        cairo_rectangle(cr, t.clip[0], t.clip[1], t.clip[2], t.clip[3]);
        cairo_clip(cr);
    }
}

// The drawing over a grey field, drawn straight onto the pixels, or recorded and played back:
// a recording has no bounds, so its fills are Cairo's own, played back as they were asked.
std::vector<std::uint32_t> draw(const Graphics& g, const Target& t, bool recorded) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgba(cr, 0.3, 0.4, 0.5, 0.75);
    cairo_paint(cr);
    cairo_surface_set_device_offset(image, t.offsetX, t.offsetY);
    if (recorded) {
        cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* rec = cairo_create(recording);
        prepare(rec, t);
        g.render(rec);
        cairo_destroy(rec);
        cairo_set_source_surface(cr, recording, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(recording);
    } else {
        prepare(cr, t);
        g.render(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(image);
    std::vector<std::uint32_t> pixels(W * H);
    const auto* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            pixels[y * W + x] = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    cairo_surface_destroy(image);
    return pixels;
}

int largestChannelDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
    return worst;
}

}  // namespace

// Gradient fills are worked out into a scratch image of the shape's box before the shape is
// filled: whatever the shape, the transform, the clip or the target's offset, the pixels are
// those of Cairo filling the shape itself, give or take the one level pixman's gradient steps
// along a row differ by with where the row starts.
TEST(GraphicsTest, AGradientFillGivesThePixelsOfCairosOwnFill) {
    const std::vector<std::pair<std::string, std::function<void(Graphics&)>>> shapes = {
        {"circle", [](Graphics& g) { g.drawCircle(50, 40, 30); }},
        // Upright sides but for the way back to the start.
        {"right triangle", [](Graphics& g) { g.moveTo(10, 10), g.lineTo(90, 10), g.lineTo(90, 70); }},
        {"rectangle", [](Graphics& g) { g.drawRect(12.5, 8.25, 70, 50); }},
        {"two rings",
         [](Graphics& g) { g.drawCircle(40, 40, 30), g.drawCircle(40, 40, 15), g.drawRect(80, 20, 40, 60); }},
        // Thinner than the rows worth a scratch image.
        {"thin bar", [](Graphics& g) { g.drawEllipse(5, 30, 100, 5); }},
    };
    const double turn = 0.4;
    const std::vector<std::pair<std::string, Target>> targets = {
        {"plain", {{1, 0, 0, 1, 0, 0}, {}}},
        {"turned and scaled",
         {{1.3 * std::cos(turn), 1.3 * std::sin(turn), -0.8 * std::sin(turn), 0.8 * std::cos(turn), 40.3, 5.7}, {}}},
        {"clipped", {{1, 0, 0, 1, 3.5, 2.25}, {20, 15, 45.5, 60}}},
        {"offset", {{1, 0, 0, 1, 0, 0}, {}, -17, 9}},
        {"partly off the target", {{2, 0, 0, 2, -60, -40}, {}}},
    };
    for (GradientType type : {GradientType::Linear, GradientType::Radial}) {
        for (const auto& [shapeName, shape] : shapes) {
            Graphics g;
            g.beginGradientFill(type, {0xFF2000, 0x20C0FF, 0xFFFF00}, {1, 0.6, 0.25}, {0, 128, 255},
                                Matrix::gradientBox(80, 60, 0.7, 10, 10));
            shape(g);
            g.endFill();
            for (const auto& [targetName, target] : targets) {
                SCOPED_TRACE(shapeName + ", " + targetName + (type == GradientType::Linear ? ", linear" : ", radial"));
                EXPECT_LE(largestChannelDifference(draw(g, target, false), draw(g, target, true)), 1);
            }
        }
    }
}
