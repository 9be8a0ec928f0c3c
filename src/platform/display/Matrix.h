#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// Affine transform: x' = a x + c y + tx, y' = b x + d y + ty (the cairo_matrix_t layout).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma),
          b(mb),
          c(mc),
          d(md),
          tx(mtx),
          ty(mty) {}

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const;
    Matrix inverted() const;
    bool isInvertible() const { return a * d - b * c != 0; }
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    Matrix translated(double dx, double dy) const { return concat({1, 0, 0, 1, dx, dy}); }
    Matrix scaled(double sx, double sy) const { return concat({sx, 0, 0, sy, 0, 0}); }
    Matrix rotated(double radians) const;
    // The gradient box of the classic drawing API: a unit gradient (-819.2..819.2) fitted to the box.
    static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::display
