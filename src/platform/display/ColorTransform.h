#pragma once

#include <cstdint>

namespace platform::display {

// Per-channel multiply then offset, applied to unpremultiplied colours (offsets in 0..255).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}

    // Setting the colour makes a tint: multipliers 0 and the offsets the colour's channels.
    void setColor(std::uint32_t rgb);
    std::uint32_t color() const;
    // This transform applied after `inner` (a child's transform inside its parent's).
    ColorTransform concat(const ColorTransform& inner) const;
    bool isIdentity() const;
    // Only the alpha multiplier differs from identity.
    bool isAlphaOnly() const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform::display
