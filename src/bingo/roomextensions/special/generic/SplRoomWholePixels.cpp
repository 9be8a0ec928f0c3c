/*
 * Rounds places to device pixels using the scale and offset of the parent's concatenated matrix,
 * each axis by itself. A zero scale returns the coordinate unchanged, which avoids a division by
 * zero.
 */
#include "bingo/roomextensions/special/generic/SplRoomWholePixels.h"

#include <cmath>

namespace bingo {

platform::display::Point SplRoomWholePixels::from(const platform::display::Point& at,
                                                  const platform::display::Point& from,
                                                  const platform::display::DisplayObject& parent) {
    const platform::display::Matrix m = parent.concatenatedMatrix();
    const auto snap = [](double v, double start, double scale) {
        // With start 10, scale 2 and v 10.7 the distance is 1.4 pixels, rounded to 1, so the
        // result is 10.5.
        return scale != 0 ? start + std::round((v - start) * scale) / scale : v;
    };
    return {snap(at.x, from.x, m.a), snap(at.y, from.y, m.d)};
}

platform::display::Point SplRoomWholePixels::on(const platform::display::Point& at,
                                                const platform::display::DisplayObject& parent) {
    const platform::display::Matrix m = parent.concatenatedMatrix();
    const auto snap = [](double v, double scale, double offset) {
        // With scale 2, offset 0.5 and v 10.1 the stage place 20.7 becomes 21, which is 10.25 in
        // the parent.
        return scale != 0 ? (std::round(v * scale + offset) - offset) / scale : v;
    };
    return {snap(at.x, m.a, m.tx), snap(at.y, m.d, m.ty)};
}

}  // namespace bingo
