/*
 * Blurs an object's pixels in place with the box passes inherited from the base class.
 */
#pragma once

#include "platform/display/BitmapFilter.h"

namespace platform::display {

class BlurFilter : public BitmapFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX(blurX),
          blurY(blurY),
          quality(quality) {}

    BitmapFilterPtr clone() const override { return std::make_shared<BlurFilter>(*this); }
    int padding() const override;
    void apply(PixelBuffer& pixels) const override { blur(pixels, blurX, blurY, quality); }

    // Halved and cut to a whole radius: 4 gives 2, and below 2 that axis stays unblurred.
    double blurX, blurY;
    int quality;
};

}  // namespace platform::display
