#include "platform/display/DropShadowFilter.h"

#include <cmath>
#include <numbers>

namespace platform::display {

int DropShadowFilter::padding() const {
    // Inner ones too: blurred again, the spread of the first pass must not be cut off.
    return reach(blurX, blurY, quality) + static_cast<int>(std::ceil(std::abs(distance)));
}

void DropShadowFilter::apply(PixelBuffer& pixels) const {
    double rad = angle * std::numbers::pi / 180;
    shadow(pixels, color, alpha, blurX, blurY, strength, quality, inner, knockout, hideObject, distance * std::cos(rad),
           distance * std::sin(rad));
}

}  // namespace platform::display
