#pragma once

#include <cstdint>
#include <memory>

namespace platform::display {

// Premultiplied ARGB pixels a filter works on in place; stride in pixels.
struct PixelBuffer {
    std::uint32_t* data;
    int width;
    int height;
    int stride;
    std::uint32_t& at(int x, int y) { return data[y * stride + x]; }
};

class BitmapFilter;
using BitmapFilterPtr = std::shared_ptr<BitmapFilter>;

// A pixel effect applied to an object's drawing. Filters are copied when they are set on an
// object, as in the source platform, so changing one afterwards needs setting it again.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual BitmapFilterPtr clone() const = 0;
    // How far, in pixels, the effect may reach beyond the drawing; for inner effects the margin
    // their blur needs around it.
    virtual int padding() const = 0;
    virtual void apply(PixelBuffer& pixels) const = 0;

protected:
    // The padding a blur of this size and quality needs.
    static int reach(double blurX, double blurY, int quality);
    // Box blur of the four channels, `passes` times (the filter quality).
    static void blur(PixelBuffer& pixels, double blurX, double blurY, int passes);
    // Shared by glow and drop shadow: a blurred, coloured copy of the alpha, offset, put under
    // (or, inner, inside) the drawing.
    static void shadow(PixelBuffer& pixels, std::uint32_t color, double alpha, double blurX, double blurY,
                       double strength, int quality, bool inner, bool knockout, bool hideObject, double dx, double dy);
};

}  // namespace platform::display
