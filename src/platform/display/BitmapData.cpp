/*
 * Holds pixels that display objects can share, and has those objects redrawn when the pixels
 * change. Direct access flushes Cairo and then works on the surface's memory, while copying and
 * drawing go through a short-lived Cairo context and end with forceOpaque(). Both kinds of write
 * finish with markChanged(). A null surface_ stands for a failed construction as well as a
 * disposed bitmap; the size is then 0 x 0.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/display/DisplayObject.h"
#include "platform/display/LiveObjects.h"
#include "platform/display/Pixels.h"
#include "platform/render/DisplayListRenderer.h"

namespace platform::display {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor) : transparent_(transparent) {
    if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE) {
        std::cerr << "[BitmapData] - invalid size " << width << " x " << height << "\n";
        return;
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer, so that surface is
    // released and replaced by null.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "[BitmapData] - cannot allocate " << width << " x " << height << "\n";
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        return;
    }
    // Needed before fillRect(), which clips to rect() and would fill nothing at 0 x 0.
    width_ = width;
    height_ = height;
    fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
    if (surface_) cairo_surface_destroy(surface_);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return Pixels::unpremultiply(reinterpret_cast<const std::uint32_t*>(row)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Comes before premultiplying so that the colour survives: 0x00FF0000 is stored as 0xFFFF0000,
    // not as black.
    if (!transparent_) argb |= 0xFF000000;
    cairo_surface_flush(surface_);
    unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    reinterpret_cast<std::uint32_t*>(row)[x] = Pixels::premultiply(argb);
    markChanged();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    if (!surface_) return;
    if (!transparent_) argb |= 0xFF000000;
    // Position and size are rounded separately, then clipped: x 7.6 and width 5 on a 10-wide
    // bitmap fill columns 8 and 9.
    Rectangle area =
        Rectangle(std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)).intersection(rect());
    if (area.isEmpty()) return;
    std::uint32_t px = Pixels::premultiply(argb);
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = int(area.y); y < int(area.bottom()); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        std::fill(row + int(area.x), row + int(area.right()), px);
    }
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint) {
    if (!surface_ || !source.surface_) return;
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces pixels, alpha included, instead of blending. Without the clip below, the
    // paint would also overwrite everything outside the copied area.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, std::round(destPoint.x), std::round(destPoint.y), sourceRect.width, sourceRect.height);
    cairo_clip(cr);
    // Places the whole source so that its wanted corner lands on destPoint: corner (4, 1) going to
    // (10, 5) puts the source's origin at (6, 4).
    cairo_set_source_surface(cr, source.surface_, std::round(destPoint.x - sourceRect.x),
                             std::round(destPoint.y - sourceRect.y));
    cairo_paint(cr);
    cairo_destroy(cr);
    forceOpaque();
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // The constructor rejects size 0, so a disposed bitmap clones to a single pixel. Users are not
    // carried over.
    auto copy = std::make_shared<BitmapData>(std::max(width_, 1), std::max(height_, 1), transparent_, 0);
    if (surface_) copy->copyPixels(*this, rect(), {0, 0});
    return copy;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::optional<Rectangle>& clipRect,
                      bool smoothing) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    // Set before the matrix is handed on, so the clip is in this bitmap's own pixels.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    render::DisplayListRenderer::drawTree(cr, source, matrix, colorTransform.value_or(ColorTransform{}), smoothing);
    cairo_destroy(cr);
    forceOpaque();
    markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::optional<Rectangle>& clipRect,
                      bool smoothing) {
    if (!surface_ || !source.surface_) return;
    cairo_t* cr = cairo_create(surface_);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    render::DisplayListRenderer::drawBitmap(cr, source, matrix, colorTransform.value_or(ColorTransform{}), smoothing);
    cairo_destroy(cr);
    forceOpaque();
    markChanged();
}

void BitmapData::dispose() {
    if (!surface_) return;
    cairo_surface_destroy(surface_);
    // Cleared before markChanged(), which then skips the Cairo call but still invalidates the
    // users.
    surface_ = nullptr;
    width_ = height_ = 0;
    markChanged();
}

void BitmapData::markChanged() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    // Users are kept as serials, so one that no longer exists is simply not found and is dropped
    // here. The list is being walked, so invalidate() must not add or remove users of this bitmap.
    std::erase_if(users_, [](std::uint64_t serial) {
        DisplayObject* user = LiveObjects::find(serial);
        if (!user) return true;
        user->invalidate();
        return false;
    });
}

void BitmapData::addUser(const DisplayObject& user) {
    if (std::find(users_.begin(), users_.end(), user.serial()) == users_.end()) users_.push_back(user.serial());
}

void BitmapData::removeUser(const DisplayObject& user) {
    std::erase(users_, user.serial());
}

// Raises alpha without touching the premultiplied colour, which equals compositing over black:
// 0x80800000 becomes 0xFF800000.
void BitmapData::forceOpaque() {
    if (transparent_ || !surface_) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x)
            row[x] |= 0xFF000000;
    }
}

}  // namespace platform::display
