/*
 * Stores a box as origin and size and works out the far edges on demand, so they follow any change
 * to the fields.
 */
#pragma once

#include "platform/display/Point.h"

namespace platform::display {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside: x 0 with width 10 contains 0 but not 10, so boxes
    // side by side do not share a point.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rectangle& o) const;
    Rectangle intersection(const Rectangle& o) const;
    // The union; an empty rectangle takes no part in it.
    Rectangle unite(const Rectangle& o) const;
    // Size grows by twice the margin, as both sides move: width 10 with dx 1 becomes 12. Negative
    // margins shrink the box.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform::display
