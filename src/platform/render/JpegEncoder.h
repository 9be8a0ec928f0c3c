#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform::render {

// Baseline JPEG through libjpeg(-turbo); the quality is clamped to 1..100. Transparent pixels
// are encoded as they are composited over black (JPEG has no alpha).
class JpegEncoder {
public:
    explicit JpegEncoder(int quality = 50);
    int quality() const { return quality_; }
    // Empty for a disposed bitmap.
    std::vector<std::uint8_t> encode(const display::BitmapData& bitmap) const;

private:
    int quality_;
};

}  // namespace platform::render
