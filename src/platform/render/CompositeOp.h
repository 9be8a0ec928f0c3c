#pragma once

#include <cstdint>

#include "platform/render/IntRect.h"
#include "platform/render/Raster.h"

namespace platform::render {

// One step of a frame: a raster placed at whole pixels, or a solid colour, put over (or, when
// `copy`, in place of) what lies beneath, within `area`.
struct CompositeOp {
    RasterPtr source;              // null: fill with `color`
    int sourceX = 0, sourceY = 0;  // device position of the raster's top-left pixel
    IntRect area;
    std::uint8_t alpha = 255;  // of the raster, or of the fill
    bool copy = false;
    std::uint32_t color = 0;  // unpremultiplied 0xRRGGBB of a fill
    // Pixels the step leaves fully opaque, hiding everything drawn before it.
    IntRect opaque;
};

}  // namespace platform::render
