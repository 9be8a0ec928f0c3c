/*
 * Records drawing calls as groups of one optional fill and its strokes, then replays them through
 * cairo to paint, hit-test and measure. Drawing calls pass through add(), which extends the open
 * group's fill path and its latest stroke, and only then move the pen. The groups sit in a Drawing
 * that several Graphics may share, so changes to them go through edit(), which copies a shared
 * Drawing first and drops the bounds, hash and transparency worked out from it. Each change ends
 * in changed(), which invalidates the owner if there is one.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

namespace {

// Distance of a cubic's control points from the ends of a quarter circle, as a share of the
// radius: about 5.52 for a radius of 10.
constexpr double kappa = 0.5522847498;

void setColor(cairo_t* cr, std::uint32_t color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

// One scratch context for path queries.
cairo_t* scratch() {
    // Made on the first call and kept for later ones. Path and settings stay between queries, so a
    // caller starts with cairo_new_path and sets what it depends on.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}

// The device pixels within `user` (a box of user space, turned as the matrix turns it).
cairo_rectangle_int_t deviceBox(cairo_t* cr, const Rectangle& user) {
    double xs[4] = {user.left(), user.right(), user.left(), user.right()};
    double ys[4] = {user.top(), user.top(), user.bottom(), user.bottom()};
    double l = HUGE_VAL, t = HUGE_VAL, r = -HUGE_VAL, b = -HUGE_VAL;
    // All four corners are needed, since under a rotation any of them can become the outermost
    // one.
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        l = std::min(l, xs[i]), t = std::min(t, ys[i]), r = std::max(r, xs[i]), b = std::max(b, ys[i]);
    }
    constexpr double limit = 1 << 14;
    // An empty, NaN or very large box comes back as zero size, which makes fillPath fill directly.
    // Otherwise the edges round outwards: 2.3 to 7.1 gives x 2 and width 6.
    if (!(r > l && b > t) || l < -limit || t < -limit || r > limit || b > limit) return {0, 0, 0, 0};
    const int x = static_cast<int>(std::floor(l)), y = static_cast<int>(std::floor(t));
    return {x, y, static_cast<int>(std::ceil(r)) - x, static_cast<int>(std::ceil(b)) - y};
}

cairo_rectangle_int_t intersect(const cairo_rectangle_int_t& a, const cairo_rectangle_int_t& b) {
    const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const int r = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    // Boxes that only touch share no pixel and give the zero box.
    return r > l && bottom > t ? cairo_rectangle_int_t{l, t, r - l, bottom - t} : cairo_rectangle_int_t{0, 0, 0, 0};
}

// Fills the current path, which lies within `user`, with the current source. A gradient takes
// pixman's general path, which clears a 24 KB scanline buffer on every call, and cairo fills a
// shape with a call per row: over a shape of more than a few rows the source is worked out once
// into a scratch image of the shape's box, and the shape filled from that. Upright boxes are
// filled in a call a box already.
void fillPath(cairo_t* cr, const Rectangle& user, bool upright) {
    constexpr int fewRows = 8;
    const cairo_pattern_type_t type = cairo_pattern_get_type(cairo_get_source(cr));
    cairo_rectangle_int_t box{0, 0, 0, 0};
    if (!upright && (type == CAIRO_PATTERN_TYPE_LINEAR || type == CAIRO_PATTERN_TYPE_RADIAL)) {
        box = deviceBox(cr, user);
        // Told by the shape alone, so that a clip does not change how a drawing's pixels are made.
        if (box.height >= fewRows) {
            double l, t, r, b;
            cairo_clip_extents(cr, &l, &t, &r, &b);
            // Only the part inside the clip needs its source worked out. The clip extents come in
            // user space, so they take the same way to device pixels as the shape.
            box = intersect(box, deviceBox(cr, Rectangle(l, t, r - l, b - t)));
        } else {
            box = {0, 0, 0, 0};
        }
    }
    if (box.height <= 0 || box.width <= 0) {
        cairo_fill(cr);
        return;
    }
    // Kept for the next fill up to a million pixels; a larger box has its own, freed after.
    constexpr std::size_t keptPixels = 1 << 20;
    thread_local std::vector<std::uint32_t> kept;
    std::vector<std::uint32_t> own;
    const std::size_t area = static_cast<std::size_t>(box.width) * box.height;
    std::vector<std::uint32_t>& pixels = area <= keptPixels ? kept : own;
    // The kept buffer still holds the pixels of an earlier fill; the paint below has to overwrite
    // every one of them.
    pixels.resize(area);
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, box.width, box.height, box.width * 4);
    cairo_t* paint = cairo_create(image);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Shifts the drawing so that the box's corner lands on pixel 0,0 of the image: with box.x 100,
    // an x0 of 120 becomes 20.
    m.x0 -= box.x;
    m.y0 -= box.y;
    cairo_set_matrix(paint, &m);
    // Cairo ties a source to the user space in force when it is set, so the matrix has to be in
    // place before this.
    cairo_set_source(paint, cairo_get_source(cr));
    // SOURCE replaces the old pixels; blending over them would let an earlier fill show through
    // translucent stops.
    cairo_set_operator(paint, CAIRO_OPERATOR_SOURCE);
    cairo_paint(paint);
    cairo_destroy(paint);
    cairo_get_matrix(cr, &m);
    // The image already holds device pixels, so it is placed without any scaling. The current path
    // does not move, as cairo keeps it in device space.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, image, box.x, box.y);
    cairo_set_matrix(cr, &m);
    cairo_fill(cr);
    // The scratch pixels are used again: nothing may keep the image.
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    // Ends cairo's use of the pixel memory before `own` is freed or `kept` is resized by a later
    // fill.
    cairo_surface_finish(image);
    cairo_surface_destroy(image);
}

}  // namespace

bool Graphics::upright(cairo_t* cr, const std::vector<Segment>& path) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // A quarter turn is refused too, though its lines stay upright; the fill then merely goes by
    // the scratch image.
    if (m.xy != 0 || m.yx != 0) return false;
    // A fill closes every subpath, so the way back to its start counts too.
    double x = 0, y = 0, startX = 0, startY = 0;
    auto line = [&](double toX, double toY) { return toX == x || toY == y; };
    for (const Segment& s : path) {
        if (s.op == Op::Cubic) return false;
        if (s.op == Op::LineTo && !line(s.p[0], s.p[1])) return false;
        // A new subpath or a close ends the one before, whose closing edge must be upright as
        // well. From 0,0 over 10,0 to 10,10 the way back is a diagonal, so the path is refused.
        if ((s.op == Op::Move || s.op == Op::Close) && !line(startX, startY)) return false;
        if (s.op == Op::Close) {
            x = startX, y = startY;
        } else {
            x = s.p[0], y = s.p[1];
            if (s.op == Op::Move) startX = x, startY = y;
        }
    }
    return line(startX, startY);
}

// Gives an empty list while nothing is drawn, so that readers can loop without a null check.
const std::vector<Graphics::Group>& Graphics::groups() const {
    static const std::vector<Group> none;
    return drawing_ ? drawing_->groups : none;
}

// Gives the groups for writing. A Drawing shared with another Graphics or a snapshot is copied
// first, so the others keep what they had; the copy starts without worked-out values.
std::vector<Graphics::Group>& Graphics::edit() {
    if (!drawing_)
        drawing_ = std::make_shared<Drawing>();
    else if (drawing_.use_count() > 1)
        drawing_ = std::make_shared<Drawing>(Drawing{drawing_->groups, std::nullopt, std::nullopt, std::nullopt});
    // Needed even when nothing was copied: the caller is about to change the groups these were
    // worked out from.
    drawing_->bounds.reset();
    drawing_->hash.reset();
    drawing_->clear.reset();
    return drawing_->groups;
}

// Takes over the open group, line style and pen as well, so further calls carry on where the other
// stood. The owner stays this object's own.
void Graphics::drawLike(const Graphics& other) {
    drawing_ = other.drawing_;
    open_ = other.open_;
    line_ = other.line_;
    penX_ = other.penX_;
    penY_ = other.penY_;
    if (owner_)
        for (const Group& g : groups())
            if (g.fill)
                if (const auto* b = std::get_if<BitmapFill>(&*g.fill)) b->bitmap->addUser(*owner_);
    changed();
}

// Lets go of this object's share only; others drawn alike keep the Drawing. The line style is lost
// too, and the next lineTo starts from 0,0.
void Graphics::clear() {
    drawing_.reset();
    open_ = false;
    line_.reset();
    penX_ = penY_ = 0;
    changed();
}

void Graphics::changed() {
    if (owner_) owner_->invalidate();
}

// Gives the group being recorded, opening one if a fill has ended or nothing is drawn yet.
Graphics::Group& Graphics::current() {
    auto& groups = edit();
    if (!open_) {
        groups.emplace_back();
        open_ = true;
        // The new stroke starts where the pen stands: after moveTo(5, 5) and endFill(), a
        // lineTo(9, 9) records a stroke from 5,5 to 9,9.
        if (line_) groups.back().strokes.push_back({*line_, {{Op::Move, {penX_, penY_}}}});
    }
    return groups.back();
}

void Graphics::startFill(Fill fill) {
    // Makes the first current() below open a new group; the second then gives the same one.
    open_ = false;
    current().fill = std::move(fill);
    current().path.push_back({Op::Move, {penX_, penY_}});
    changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    startFill(Solid{color & 0xFFFFFF, alpha});
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix) {
    // The shortest list decides: three colours with two alphas make two stops. With none at all,
    // the call only ends the fill before it.
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    if (n == 0) {
        endFill();
        return;
    }
    Gradient g{type,
               {colors.begin(), colors.begin() + n},
               {alphas.begin(), alphas.begin() + n},
               {ratios.begin(), ratios.begin() + n},
               matrix};
    startFill(std::move(g));
}

void Graphics::beginBitmapFill(const BitmapDataPtr& bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    if (!bitmap) {
        endFill();
        return;
    }
    if (owner_) bitmap->addUser(*owner_);
    startFill(BitmapFill{bitmap, matrix, repeat, smooth});
}

// The finished group stays in the drawing; the next segment opens another one, without a fill.
void Graphics::endFill() {
    open_ = false;
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    // NaN leaves strokes already recorded in place, and add() stops extending them. A negative
    // thickness counts as 0.
    if (std::isnan(thickness))
        line_.reset();
    else
        line_ = Line{std::max(thickness, 0.0), color & 0xFFFFFF, alpha};
    // Within an open group the new style begins its own stroke at the pen, so segments drawn
    // earlier keep the style they had.
    if (open_ && line_) edit().back().strokes.push_back({*line_, {{Op::Move, {penX_, penY_}}}});
    changed();
}

// Must run before the caller moves the pen, because current() may start a stroke or group from the
// old position.
void Graphics::add(const Segment& s) {
    Group& g = current();
    if (g.fill) g.path.push_back(s);
    if (line_ && !g.strokes.empty()) g.strokes.back().path.push_back(s);
    changed();
}

void Graphics::moveTo(double x, double y) {
    add({Op::Move, {x, y}});
    penX_ = x;
    penY_ = y;
}

void Graphics::lineTo(double x, double y) {
    add({Op::LineTo, {x, y}});
    penX_ = x;
    penY_ = y;
}

void Graphics::cubicTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    add({Op::Cubic, {c1x, c1y, c2x, c2y, ax, ay}});
    penX_ = ax;
    penY_ = ay;
}

// From a pen at 0,0 with control 3,3 and anchor 6,0, the cubic's control points are 2,2 and 4,2.
void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    // The quadratic curve raised to a cubic one.
    cubicTo(penX_ + 2.0 / 3.0 * (cx - penX_), penY_ + 2.0 / 3.0 * (cy - penY_), ax + 2.0 / 3.0 * (cx - ax),
            ay + 2.0 / 3.0 * (cy - ay), ax, ay);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    cubicTo(c1x, c1y, c2x, c2y, ax, ay);
}

// asSolidRectangle() recognises this very order of corners, including the last line back to the
// start.
void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (std::isnan(eh)) eh = ew;
    // The ellipse sizes are full widths, halved to radii and held to half the side so that corners
    // cannot overlap: 20 gives 10 on a side of 100, but 6 on a side of 12.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    double kx = rx * kappa, ky = ry * kappa, r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
}

// Four cubics, one a quarter, from the rightmost point and back to it, where the pen is left.
void Graphics::ellipseArc(double cx, double cy, double rx, double ry) {
    double kx = rx * kappa, ky = ry * kappa;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
}

void Graphics::drawCircle(double x, double y, double radius) {
    ellipseArc(x, y, radius, radius);
}

// x and y are the corner of the surrounding box, not the centre as in drawCircle: 10, 20, 30, 40
// has its centre at 25,40 and radii 15 and 20.
void Graphics::drawEllipse(double x, double y, double w, double h) {
    ellipseArc(x + w / 2, y + h / 2, w / 2, h / 2);
}

// Adds to the context's current path under its current matrix, so callers empty the path first.
void Graphics::tracePath(cairo_t* cr, const std::vector<Segment>& path) {
    for (const Segment& s : path) {
        switch (s.op) {
            case Op::Move:
                cairo_move_to(cr, s.p[0], s.p[1]);
                break;
            case Op::LineTo:
                cairo_line_to(cr, s.p[0], s.p[1]);
                break;
            case Op::Cubic:
                cairo_curve_to(cr, s.p[0], s.p[1], s.p[2], s.p[3], s.p[4], s.p[5]);
                break;
            case Op::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void Graphics::addPoints(PointBox& box, const std::vector<Segment>& path, double pad) {
    for (size_t i = 0; i < path.size(); ++i) {
        const Segment& s = path[i];
        if (s.op == Op::Close) continue;
        // startFill() records a move to the pen, which drawRect follows with its own. Counting the
        // first would stretch the box of a rectangle at 50,50 back to the origin.
        if (s.op == Op::Move && (i + 1 == path.size() || path[i + 1].op == Op::Move)) continue;
        int n = s.op == Op::Cubic ? 3 : 1;
        for (int k = 0; k < n; ++k) {
            double px = s.p[2 * k], py = s.p[2 * k + 1];
            if (!box.any) {
                // The first point sets the box outright; widening the zeros it starts with would
                // always take in the origin.
                box = {px - pad, py - pad, px + pad, py + pad, true};
            } else {
                box.l = std::min(box.l, px - pad), box.t = std::min(box.t, py - pad);
                box.r = std::max(box.r, px + pad), box.b = std::max(box.b, py + pad);
            }
        }
    }
}

// The result is kept in the Drawing, so all that share it profit. A line from 0,0 to 10,0 of
// thickness 4 gives a box from -2,-2 to 12,2.
Rectangle Graphics::bounds() const {
    if (!drawing_) return {};
    if (drawing_->bounds) return *drawing_->bounds;
    PointBox box;
    for (const Group& g : drawing_->groups) {
        if (g.fill) addPoints(box, g.path, 0);
        for (const Stroke& s : g.strokes)
            addPoints(box, s.path, s.line.thickness / 2);
    }
    Rectangle r;
    if (box.any) r = {box.l, box.t, box.r - box.l, box.b - box.t};
    drawing_->bounds = r;
    return r;
}

Rectangle Graphics::paintedBounds() const {
    if (!drawing_) return {};
    if (!drawing_->clear) {
        // A gradient is clear only if all its stops are; a bitmap fill always counts as visible,
        // since its pixels are not looked at.
        const auto clearFill = [](const Fill& fill) {
            if (const auto* solid = std::get_if<Solid>(&fill)) return solid->alpha <= 0;
            if (const auto* gradient = std::get_if<Gradient>(&fill))
                return std::all_of(gradient->alphas.begin(), gradient->alphas.end(), [](double a) { return a <= 0; });
            return false;
        };
        drawing_->clear = std::all_of(drawing_->groups.begin(), drawing_->groups.end(), [&](const Group& g) {
            return (!g.fill || clearFill(*g.fill)) &&
                   std::all_of(g.strokes.begin(), g.strokes.end(), [](const Stroke& s) { return s.line.alpha <= 0; });
        });
    }
    return *drawing_->clear ? Rectangle{} : bounds();
}

bool Graphics::hitTest(double x, double y) const {
    cairo_t* cr = scratch();
    // Alpha plays no part here: a fully transparent fill or line is still hit.
    for (const Group& g : groups()) {
        if (g.fill) {
            cairo_new_path(cr);
            tracePath(cr, g.path);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (cairo_in_fill(cr, x, y)) return true;
        }
        for (const Stroke& s : g.strokes) {
            cairo_new_path(cr);
            tracePath(cr, s.path);
            // Hairlines and very thin lines are tested as 1 unit wide, as a width of 0 could not
            // be hit.
            cairo_set_line_width(cr, std::max(s.line.thickness, 1.0));
            if (cairo_in_stroke(cr, x, y)) return true;
        }
    }
    cairo_new_path(cr);
    return false;
}

std::optional<Graphics::SolidRectangle> Graphics::asSolidRectangle() const {
    const auto& groups = this->groups();
    if (groups.size() != 1 || !groups[0].strokes.empty() || !groups[0].fill) return std::nullopt;
    const auto* solid = std::get_if<Solid>(&*groups[0].fill);
    if (!solid) return std::nullopt;
    const auto& path = groups[0].path;
    // A leading pen move, then the five corners of drawRect.
    size_t start = path.size() >= 6 && path[0].op == Op::Move && path[1].op == Op::Move ? 1 : 0;
    // beginFill with drawRect records six segments, the pen's move being skipped. Anything drawn
    // besides changes the count and is refused.
    if (path.size() - start != 5 || path[start].op != Op::Move) return std::nullopt;
    double x[5], y[5];
    for (size_t i = 0; i < 5; ++i) {
        if (i > 0 && path[start + i].op != Op::LineTo) return std::nullopt;
        x[i] = path[start + i].p[0];
        y[i] = path[start + i].p[1];
    }
    // The path must go across first, then down, back and up. drawRect(0, 0, 10, 5) gives x 0, 10,
    // 10, 0, 0 and y 0, 0, 5, 5, 0.
    if (x[4] != x[0] || y[4] != y[0] || y[1] != y[0] || x[2] != x[1] || y[3] != y[2] || x[3] != x[0])
        return std::nullopt;
    // A negative size is turned round: drawRect(10, 0, -4, 2) has its left edge at 6 and width 4.
    double l = std::min(x[0], x[1]), t = std::min(y[0], y[2]);
    return SolidRectangle{Rectangle(l, t, std::abs(x[1] - x[0]), std::abs(y[2] - y[0])), solid->color,
                          std::clamp(solid->alpha, 0.0, 1.0)};
}

std::optional<Rectangle> Graphics::asOpaqueRectangle() const {
    auto solid = asSolidRectangle();
    if (!solid || solid->alpha < 1) return std::nullopt;
    return solid->rect;
}

void Graphics::setFillSource(cairo_t* cr, const Fill& fill) {
    if (const auto* solid = std::get_if<Solid>(&fill)) {
        setColor(cr, solid->color, solid->alpha);
        return;
    }
    cairo_pattern_t* pattern = nullptr;
    Matrix inverse;
    if (const auto* g = std::get_if<Gradient>(&fill)) {
        // These are the gradient's own coordinates, before the fill's matrix: a scale of 0.1 makes
        // the linear one 163.84 units long.
        pattern = g->type == GradientType::Linear ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                                                  : cairo_pattern_create_radial(0, 0, 0, 0, 0, 819.2);
        for (size_t i = 0; i < g->colors.size(); ++i) {
            std::uint32_t c = g->colors[i];
            cairo_pattern_add_color_stop_rgba(pattern, std::clamp(g->ratios[i], 0.0, 255.0) / 255.0,
                                              ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                              std::clamp(g->alphas[i], 0.0, 1.0));
        }
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        // A cairo pattern matrix leads from user space to the pattern, the opposite way to the
        // fill's matrix, hence the inverse.
        inverse = g->matrix.inverted();
    } else {
        const auto& b = std::get<BitmapFill>(fill);
        if (!b.bitmap->surface()) {
            // Without this the fill would use whatever source was set before.
            cairo_set_source_rgba(cr, 0, 0, 0, 0);
            return;
        }
        pattern = cairo_pattern_create_for_surface(b.bitmap->surface());
        cairo_pattern_set_extend(pattern, b.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, b.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        inverse = b.matrix.inverted();
    }
    cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
    cairo_pattern_set_matrix(pattern, &m);
    cairo_set_source(cr, pattern);
    // The context holds its own reference by now, so only ours is given up.
    cairo_pattern_destroy(pattern);
}

void Graphics::render(cairo_t* cr) const {
    // Later groups cover earlier ones, and within a group the lines lie over the fill.
    for (const Group& g : groups()) {
        if (g.fill) {
            cairo_new_path(cr);
            tracePath(cr, g.path);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setFillSource(cr, *g.fill);
            PointBox points;
            addPoints(points, g.path, 0);
            fillPath(cr, Rectangle(points.l, points.t, points.r - points.l, points.b - points.t), upright(cr, g.path));
        }
        for (const Stroke& s : g.strokes) {
            cairo_new_path(cr);
            tracePath(cr, s.path);
            setColor(cr, s.line.color, s.line.alpha);
            if (s.line.thickness > 0) {
                cairo_set_line_width(cr, s.line.thickness);
            } else {
                // A hairline: one device pixel whatever the scale.
                double ux = 1, uy = 1;
                // At a scale of 4 one device pixel is 0.25 units, so a width of 0.25 paints one
                // pixel.
                cairo_device_to_user_distance(cr, &ux, &uy);
                cairo_set_line_width(cr, std::max(std::abs(ux), std::abs(uy)));
            }
            // Round ends and joins reach no further than half the thickness, which is the margin
            // bounds() allows for.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

bool Graphics::shareable() const {
    for (const Group& g : groups())
        if (g.fill && std::holds_alternative<BitmapFill>(*g.fill)) return false;
    return true;
}

// Gradients and line alphas are not mixed in. Equal drawings still get equal hashes, but different
// ones may too, so a match has to be confirmed with operator==.
std::size_t Graphics::lookHash() const {
    if (drawing_ && drawing_->hash) return *drawing_->hash;
    std::size_t h = groups().size();
    auto mix = [&h](double v) { h = (h ^ std::hash<double>()(v)) * 1099511628211u; };
    auto path = [&](const std::vector<Segment>& segments) {
        for (const Segment& s : segments) {
            mix(static_cast<double>(s.op));
            // All six numbers count, used or not: segments are made with the unused ones at zero,
            // so they cannot tell equal paths apart.
            for (double p : s.p)
                mix(p);
        }
    };
    for (const Group& g : groups()) {
        if (g.fill)
            if (const auto* solid = std::get_if<Solid>(&*g.fill)) mix(solid->color), mix(solid->alpha);
        path(g.path);
        for (const Stroke& s : g.strokes)
            mix(s.line.thickness), mix(s.line.color), path(s.path);
    }
    if (drawing_) drawing_->hash = h;
    return h;
}

// Copies no groups: the snapshot shares the Drawing, and that extra reference makes the next
// edit() of the original work on a copy.
std::shared_ptr<const Graphics> Graphics::snapshot() const {
    auto copy = std::make_shared<Graphics>(*this);
    copy->owner_ = nullptr;
    return copy;
}

}  // namespace platform::display
