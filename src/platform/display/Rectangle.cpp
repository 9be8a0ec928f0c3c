/*
 * Combines rectangles by their edges, treating a zero or negative size as empty.
 */
#include "platform/display/Rectangle.h"

#include <algorithm>

namespace platform::display {

bool Rectangle::intersects(const Rectangle& o) const {
    return !intersection(o).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Touching edges do not count as overlap: spans 0 to 10 and 10 to 20 give the default empty
    // rectangle, so intersects() is false.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unite(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

}  // namespace platform::display
