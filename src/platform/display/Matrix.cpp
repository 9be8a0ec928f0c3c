/*
 * Composes, inverts and bounds affine transforms, returning new values and leaving the operands
 * alone. Order matters: concat() applies this matrix first and its argument second, and rotated()
 * relies on that.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

Matrix Matrix::concat(const Matrix& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    // A zero determinant has no inverse; this result sends every point to (-tx, -ty). Test
    // isInvertible() where that matters.
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone after the scale: scale 2 with tx 10 gives ia 0.5 and a new tx of -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.right(), r.bottom()}),
                  transformPoint({r.x, r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

Matrix Matrix::rotated(double radians) const {
    double cs = std::cos(radians), sn = std::sin(radians);
    return concat({cs, sn, -sn, cs, 0, 0});
}

Matrix Matrix::gradientBox(double width, double height, double rotation, double tx, double ty) {
    Matrix m = Matrix{width / 1638.4, 0, 0, height / 1638.4, 0, 0}.rotated(rotation);
    // Set after the rotation, so the box's centre is not turned about the origin: width 100 and tx
    // 0 put it at x 50.
    m.tx = tx + width / 2;
    m.ty = ty + height / 2;
    return m;
}

}  // namespace platform::display
