/*
 * Combines and inspects colour transforms, in which each channel is multiplied and then offset.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

// Zero multipliers drop the original colour, leaving just the offsets; the alpha terms are
// untouched.
void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// Reads the offsets alone, rounded and limited, so 300 gives 255.
std::uint32_t ColorTransform::color() const {
    auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return (ch(redOffset) << 16) | (ch(greenOffset) << 8) | ch(blueOffset);
}

// The result applies `in` first, then this one, so order matters: multiplier 0.5 and offset 10
// over an inner offset of 100 give 60.
ColorTransform ColorTransform::concat(const ColorTransform& in) const {
    return {redMultiplier * in.redMultiplier,
            greenMultiplier * in.greenMultiplier,
            blueMultiplier * in.blueMultiplier,
            alphaMultiplier * in.alphaMultiplier,
            redOffset + redMultiplier * in.redOffset,
            greenOffset + greenMultiplier * in.greenOffset,
            blueOffset + blueMultiplier * in.blueOffset,
            alphaOffset + alphaMultiplier * in.alphaOffset};
}

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform{};
}

// Also true for the identity; a non-zero alpha offset makes it false.
bool ColorTransform::isAlphaOnly() const {
    ColorTransform t = *this;
    t.alphaMultiplier = 1;
    return t.isIdentity();
}

}  // namespace platform::display
