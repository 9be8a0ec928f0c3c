#include "platform/render/Raster.h"

#include <cstring>

namespace platform::render {

Raster::Raster(int width, int height) : owned_(true) {
    slots_[0] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    width_ = cairo_image_surface_get_width(slots_[0]);
    height_ = cairo_image_surface_get_height(slots_[0]);
    stride_ = cairo_image_surface_get_stride(slots_[0]);
}

Raster::Raster(cairo_surface_t* shared) : owned_(false) {
    slots_[0] = cairo_surface_reference(shared);
    width_ = cairo_image_surface_get_width(shared);
    height_ = cairo_image_surface_get_height(shared);
    stride_ = cairo_image_surface_get_stride(shared);
}

Raster::~Raster() {
    for (cairo_surface_t* s : slots_)
        if (s) cairo_surface_destroy(s);
}

IntRect Raster::opaqueInside() {
    if (opaque_ && opaque_->first == generation_) return opaque_->second;
    IntRect found;
    cairo_surface_t* s = slots_[0];
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (owned_ && data && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
        cairo_surface_flush(s);
        const auto solid = [&](int x, int y) {
            std::uint32_t p;
            std::memcpy(&p, data + std::size_t(y) * stride_ + std::size_t(x) * 4, 4);
            return p >> 24 == 0xFF;
        };
        const auto row = [&](int y, int x0, int x1) {
            for (int x = x0; x <= x1; ++x)
                if (!solid(x, y)) return false;
            return true;
        };
        const auto column = [&](int x, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                if (!solid(x, y)) return false;
            return true;
        };
        const int cx = width_ / 2, cy = height_ / 2;
        if (solid(cx, cy)) {
            // The opaque cross through the middle, shrunk until its edges are opaque, then checked whole.
            int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
            while (x0 > 0 && solid(x0 - 1, cy))
                --x0;
            while (x1 + 1 < width_ && solid(x1 + 1, cy))
                ++x1;
            while (y0 > 0 && solid(cx, y0 - 1))
                --y0;
            while (y1 + 1 < height_ && solid(cx, y1 + 1))
                ++y1;
            for (bool shrunk = true; shrunk && x0 <= x1 && y0 <= y1;) {
                shrunk = false;
                if (!row(y0, x0, x1)) ++y0, shrunk = true;
                if (y0 <= y1 && !row(y1, x0, x1)) --y1, shrunk = true;
                if (y0 <= y1 && !column(x0, y0, y1)) ++x0, shrunk = true;
                if (x0 <= x1 && y0 <= y1 && !column(x1, y0, y1)) --x1, shrunk = true;
            }
            bool whole = x0 <= x1 && y0 <= y1;
            for (int y = y0 + 1; whole && y < y1; ++y)
                whole = row(y, x0, x1);
            if (whole) found = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        }
    }
    opaque_ = {generation_, found};
    return found;
}

cairo_surface_t* Raster::surfaceFor(int slot) {
    if (slot <= 0 || slot >= SLOTS) return slots_[0];
    if (!slots_[slot])
        slots_[slot] = cairo_image_surface_create_for_data(cairo_image_surface_get_data(slots_[0]), CAIRO_FORMAT_ARGB32,
                                                           width_, height_, stride_);
    return slots_[slot];
}

}  // namespace platform::render
