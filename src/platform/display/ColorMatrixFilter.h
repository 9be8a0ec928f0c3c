#pragma once

#include <array>

#include "platform/display/BitmapFilter.h"

namespace platform::display {

// A 4 x 5 matrix over unpremultiplied red, green, blue, alpha (offsets in 0..255), row by row.
class ColorMatrixFilter : public BitmapFilter {
public:
    using Values = std::array<double, 20>;
    static constexpr Values IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Values& matrix = IDENTITY) : matrix(matrix) {}

    BitmapFilterPtr clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
    int padding() const override { return 0; }
    void apply(PixelBuffer& pixels) const override;

    Values matrix;
};

}  // namespace platform::display
