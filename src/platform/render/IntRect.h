/*
 * Does the integer arithmetic for pixel areas: overlap, union, difference and containment, with
 * conversion to and from floating-point rectangles. The right and bottom edges are exclusive, so
 * neighbours sharing an edge have no pixel in common. No method changes its rectangle; results are
 * returned by value, or appended to the caller's vector by `subtract`.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/display/Rectangle.h"

namespace platform::render {

// A rectangle of whole device pixels.
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    // Widened before multiplying: 100000 by 100000 would overflow an int.
    std::int64_t area() const { return empty() ? 0 : std::int64_t(w) * h; }
    IntRect intersect(const IntRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y), r = std::min(right(), o.right()),
            b = std::min(bottom(), o.bottom());
        // No overlap gives the all-zero rectangle, never negative sizes.
        return r > l && b > t ? IntRect{l, t, r - l, b - t} : IntRect{};
    }
    IntRect unite(const IntRect& o) const {
        // An empty side is skipped, or its position would stretch the result.
        if (empty()) return o;
        if (o.empty()) return *this;
        int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool intersects(const IntRect& o) const { return !intersect(o).empty(); }
    bool contains(const IntRect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    IntRect moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    // The parts of this rectangle outside `hole` (at most four), added to `out`.
    void subtract(const IntRect& hole, std::vector<IntRect>& out) const {
        const IntRect in = intersect(hole);
        if (in.empty()) {
            if (!empty()) out.push_back(*this);
            return;
        }
        // The strips above and below take the full width, those beside only the hole's height, so
        // no pixel is added twice. A 10x10 rectangle at the origin less {2, 3, 4, 5} leaves {0, 0,
        // 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5} and {6, 3, 4, 5}.
        if (in.y > y) out.push_back({x, y, w, in.y - y});
        if (in.bottom() < bottom()) out.push_back({x, in.bottom(), w, bottom() - in.bottom()});
        if (in.x > x) out.push_back({x, in.y, in.x - x, in.h});
        if (in.right() < right()) out.push_back({in.right(), in.y, right() - in.right(), in.h});
    }
    bool operator==(const IntRect&) const = default;

    // The whole pixels the rectangle touches.
    static IntRect covering(const display::Rectangle& r) {
        if (r.isEmpty()) return {};
        // Far-off coordinates are clamped so that the integer arithmetic cannot overflow.
        auto clamp = [](double v) { return std::clamp(v, -1e8, 1e8); };
        int l = int(std::floor(clamp(r.x))), t = int(std::floor(clamp(r.y)));
        // Edges are rounded outwards, not the size: from 1.2 to 3.7 gives x 1 and width 3.
        return {l, t, int(std::ceil(clamp(r.right()))) - l, int(std::ceil(clamp(r.bottom()))) - t};
    }
    display::Rectangle toRectangle() const { return {double(x), double(y), double(w), double(h)}; }
};

}  // namespace platform::render
