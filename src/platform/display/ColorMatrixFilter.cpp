/*
 * Recolours each pixel on its own by unpremultiplying it, running it through the matrix and
 * premultiplying the result in place.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Pixels.h"

namespace platform::display {

void ColorMatrixFilter::apply(PixelBuffer& px) const {
    const Values& m = matrix;
    // Rounds and limits to 0..255; the negated test also sends NaN to 0.
    auto ch = [](double v) { return !(v > 0) ? 0u : v >= 255 ? 255u : static_cast<std::uint32_t>(v + 0.5); };
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            std::uint32_t c = Pixels::unpremultiply(px.at(x, y));
            double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF, a = c >> 24;
            // All four results use the old channels. With m[0] = 0.5, m[4] = 10 and the rest of
            // the row 0, red 100 becomes 60.
            std::uint32_t nr = ch(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            std::uint32_t ng = ch(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            std::uint32_t nb = ch(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            std::uint32_t na = ch(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            px.at(x, y) = Pixels::premultiply((na << 24) | (nr << 16) | (ng << 8) | nb);
        }
}

}  // namespace platform::display
