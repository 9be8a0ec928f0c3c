/*
 * Draws a drop shadow by handing its public settings to shadow(), with distance and angle turned
 * into an x and a y offset. The distance also widens padding(), on top of the blur's reach.
 */
#pragma once

#include "platform/display/BitmapFilter.h"

namespace platform::display {

class DropShadowFilter : public BitmapFilter {
public:
    explicit DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0, double alpha = 1,
                              double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                              bool inner = false, bool knockout = false, bool hideObject = false)
        : distance(distance),
          angle(angle),
          color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout),
          hideObject(hideObject) {}

    BitmapFilterPtr clone() const override { return std::make_shared<DropShadowFilter>(*this); }
    int padding() const override;
    // The angle is in degrees: the defaults, 4 at 45, move the shadow by about 2.83 in x and y.
    void apply(PixelBuffer& pixels) const override;

    double distance, angle;
    std::uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout, hideObject;
};

}  // namespace platform::display
