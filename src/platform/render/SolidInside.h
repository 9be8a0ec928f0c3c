#pragma once

#include "platform/render/IntRect.h"

namespace platform::render {

// A rectangle of solid pixels around the middle of a `width` x `height` picture (empty when the
// middle is not solid), where `solid(x, y)` tells a pixel and `row(y, x0, x1)` whether the pixels
// x0 to x1 of a row all are (in one sweep, most of the work): the solid cross through the middle,
// shrunk until its edges are solid, then checked whole.
template <typename Solid, typename Row>
IntRect solidInside(int width, int height, const Solid& solid, const Row& row) {
    const auto column = [&](int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (!solid(x, y)) return false;
        return true;
    };
    const int cx = width / 2, cy = height / 2;
    if (width <= 0 || height <= 0 || !solid(cx, cy)) return {};
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && solid(x0 - 1, cy))
        --x0;
    while (x1 + 1 < width && solid(x1 + 1, cy))
        ++x1;
    while (y0 > 0 && solid(cx, y0 - 1))
        --y0;
    while (y1 + 1 < height && solid(cx, y1 + 1))
        ++y1;
    for (bool shrunk = true; shrunk && x0 <= x1 && y0 <= y1;) {
        shrunk = false;
        if (!row(y0, x0, x1)) ++y0, shrunk = true;
        if (y0 <= y1 && !row(y1, x0, x1)) --y1, shrunk = true;
        if (y0 <= y1 && !column(x0, y0, y1)) ++x0, shrunk = true;
        if (x0 <= x1 && y0 <= y1 && !column(x1, y0, y1)) --x1, shrunk = true;
    }
    bool whole = x0 <= x1 && y0 <= y1;
    for (int y = y0 + 1; whole && y < y1; ++y)
        whole = row(y, x0, x1);
    return whole ? IntRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1} : IntRect{};
}

}  // namespace platform::render
