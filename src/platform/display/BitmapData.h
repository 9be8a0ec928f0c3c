#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObject;

// A raster of 32-bit pixels held in a Cairo image surface (premultiplied ARGB). Colours in and
// out are unpremultiplied 0xAARRGGBB. A non-transparent bitmap keeps every pixel opaque.
class BitmapData {
public:
    static constexpr int MAX_SIZE = 16384;

    // Sizes outside 1..MAX_SIZE make an empty bitmap (width and height 0) and log the failure.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    bool isDisposed() const { return surface_ == nullptr; }

    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000 | rgb); }
    void fillRect(const Rectangle& r, std::uint32_t argb);
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint);
    std::shared_ptr<BitmapData> clone() const;

    // Draws a display object (its own transform left out) or a bitmap into this bitmap.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);

    // Releases the pixels; the bitmap then reads as 0 x 0.
    void dispose();

    // The Cairo surface for drawing code (null once disposed). Call markChanged() after writing.
    cairo_surface_t* surface() const { return surface_; }
    void markChanged();

    // Display objects that show these pixels; they are redrawn when the pixels change.
    void addUser(const DisplayObject& user);
    void removeUser(const DisplayObject& user);

private:
    void forceOpaque();

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
    std::vector<std::uint64_t> users_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform::display
