/*
 * Converts one pixel at a time in integer arithmetic; opaque pixels pass through unchanged, while
 * translucent ones may lose precision on a round trip.
 */
#pragma once

#include <cstdint>

namespace platform::display {

// Conversions between unpremultiplied 0xAARRGGBB colours and Cairo's premultiplied pixels.
struct Pixels {
    static std::uint32_t premultiply(std::uint32_t argb) {
        std::uint32_t a = argb >> 24;
        if (a == 255) return argb;
        // Adding 127 rounds to nearest: channel 255 at alpha 128 gives 32767 / 255, which is 128.
        auto ch = [a](std::uint32_t v) { return (v * a + 127) / 255; };
        return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
    }

    static std::uint32_t unpremultiply(std::uint32_t pixel) {
        std::uint32_t a = pixel >> 24;
        if (a == 255) return pixel;
        // No colour can be recovered at zero alpha, and the division below needs a nonzero one.
        if (a == 0) return 0;
        auto ch = [a](std::uint32_t v) {
            std::uint32_t c = (v * 255 + a / 2) / a;
            // A channel larger than its alpha would pass 255 and spill into the next channel.
            return c > 255 ? 255u : c;
        };
        return (a << 24) | (ch((pixel >> 16) & 0xFF) << 16) | (ch((pixel >> 8) & 0xFF) << 8) | ch(pixel & 0xFF);
    }
};

}  // namespace platform::display
