/*
 * Holds one block of pixels and gives each thread slot its own Cairo surface and pixman image over
 * it, made on first use. Slot 0 holds the surface that was created or referenced; the rest borrow
 * its memory. Two lookups over the pixels, the opaque middle and the non-empty parts, are kept
 * with the generation they were worked out for, so code that draws over the pixels has to call
 * redrawn() or the old answers are served again.
 */
#include "platform/render/Raster.h"

#include <cstring>

#include "platform/render/SolidInside.h"

namespace platform::render {

// Sizes below 1 are raised to 1, so an empty drawing still gets a real surface; the stride is
// Cairo's choice and may exceed width * 4.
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
    // The pixman images point into the surface's memory without holding it, so they go first.
    for (pixman_image_t* p : pixels_)
        if (p) pixman_image_unref(p);
    for (cairo_surface_t* s : slots_)
        if (s) cairo_surface_destroy(s);
}

IntRect Raster::opaqueInside() {
    // Each look at a raster redrawn since the last costs a read of its middle, for one frame.
    if (opaqueLooks_.serve(opaque_, generation_)) return opaque_->second;
    if (opaqueLooks_.skipped) {
        // The empty answer is stored under this generation too, so that the next look can tell
        // whether the raster has stopped changing.
        opaque_ = {generation_, IntRect{}};
        return {};
    }
    IntRect found;
    cairo_surface_t* s = slots_[0];
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (owned_ && data && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
        cairo_surface_flush(s);
        const auto pixel = [&](int x, int y) {
            std::uint32_t p;
            std::memcpy(&p, data + std::size_t(y) * stride_ + std::size_t(x) * 4, 4);
            return p;
        };
        found = solidInside(
            width_, height_, [&](int x, int y) { return pixel(x, y) >> 24 == 0xFF; },
            [&](int y, int x0, int x1) {
                // ANDing whole pixels keeps the top byte at 0xFF only if every alpha in the run is
                // 0xFF: one pixel of alpha 0x80 leaves 0x80 or less.
                std::uint32_t all = 0xFFFFFFFFu;
                for (int x = x0; x <= x1; ++x)
                    all &= pixel(x, y);
                return all >> 24 == 0xFF;
            });
    }
    opaque_ = {generation_, found};
    return found;
}

const std::vector<IntRect>& Raster::shownParts() {
    // As for the opaque middle: one drawn over anew at every look is taken whole meanwhile.
    if (shownLooks_.serve(shown_, generation_)) return shown_->second;
    std::vector<IntRect> parts;
    cairo_surface_t* s = slots_[0];
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (!shownLooks_.skipped && owned_ && data && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32 &&
        std::int64_t(width_) * height_ <= SHOWN_AREA) {
        cairo_surface_flush(s);
        // Row by row, the span of pixels that are not zero; a row joins the rectangle above
        // (and the empty rows between) when that wastes less than a cut costs.
        IntRect current;
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride_);
            int left = 0, right = width_;
            while (left < width_ && row[left] == 0)
                ++left;
            if (left == width_) continue;
            // Needs no bound: the pixel at left is not zero and stops it.
            while (row[right - 1] == 0)
                --right;
            if (!current.empty()) {
                const IntRect joined = current.unite({left, y, right - left, 1});
                // Counts only the empty pixels this join adds. With a span 100 wide at row 0 and
                // the same span at row 6, the union is 700 and the waste 500, so they join; at row
                // 7 it is 600, above CUT_COST, and a new rectangle starts.
                const std::int64_t waste = joined.area() - current.area() - (right - left);
                if (waste <= CUT_COST) {
                    current = joined;
                    continue;
                }
                parts.push_back(current);
            }
            current = {left, y, right - left, 1};
        }
        if (!current.empty()) parts.push_back(current);
    } else {
        parts.push_back({0, 0, width_, height_});
    }
    shown_ = {generation_, std::move(parts)};
    return shown_->second;
}

pixman_image_t* Raster::pixelsFor(int slot) {
    if (slot < 0 || slot >= SLOTS) slot = 0;
    // The flag is separate from the pointer because null is a valid result, which would otherwise
    // be looked up again at each call.
    if (!looked_[slot]) pixels_[slot] = pixelsOf(slots_[0]), looked_[slot] = true;
    return pixels_[slot];
}

pixman_image_t* Raster::pixelsOf(cairo_surface_t* surface) {
    pixman_format_code_t format;
    switch (cairo_image_surface_get_format(surface)) {
        case CAIRO_FORMAT_ARGB32:
            format = PIXMAN_a8r8g8b8;
            break;
        case CAIRO_FORMAT_RGB24:
            format = PIXMAN_x8r8g8b8;
            break;
        default:
            return nullptr;
    }
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return nullptr;
    // Pixman uses these pixels in place, so the surface must outlive the image.
    return pixman_image_create_bits(format, cairo_image_surface_get_width(surface),
                                    cairo_image_surface_get_height(surface), reinterpret_cast<std::uint32_t*>(data),
                                    cairo_image_surface_get_stride(surface));
}

cairo_surface_t* Raster::surfaceFor(int slot) {
    if (slot <= 0 || slot >= SLOTS) return slots_[0];
    if (!slots_[slot])
        slots_[slot] = cairo_image_surface_create_for_data(cairo_image_surface_get_data(slots_[0]), CAIRO_FORMAT_ARGB32,
                                                           width_, height_, stride_);
    return slots_[slot];
}

}  // namespace platform::render
