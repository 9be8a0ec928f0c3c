/*
 * Draws a glow by handing its public settings to shadow() with a zero offset and the object left
 * showing. For want of an offset, padding() counts the blur's reach alone.
 */
#pragma once

#include "platform/display/BitmapFilter.h"

namespace platform::display {

class GlowFilter : public BitmapFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
        : color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout) {}

    // The copy holds its own values, so changing a setting on either filter leaves the other as it
    // was.
    BitmapFilterPtr clone() const override { return std::make_shared<GlowFilter>(*this); }
    int padding() const override;
    void apply(PixelBuffer& pixels) const override {
        shadow(pixels, color, alpha, blurX, blurY, strength, quality, inner, knockout, false, 0, 0);
    }

    std::uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout;
};

}  // namespace platform::display
