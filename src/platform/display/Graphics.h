#pragma once

#include <cairo.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObject;

enum class GradientType { Linear, Radial };

// The vector drawing API of shapes and sprites. Calls are recorded; each fill covers the path
// drawn between its begin and the next begin or end, filled even-odd; lines are stroked with
// the style in force when each segment was drawn.
class Graphics {
public:
    // The owner is redrawn when the drawing changes.
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

    void clear();
    void beginFill(std::uint32_t color, double alpha = 1.0);
    // Ratios 0..255; the matrix maps the gradient box (see Matrix::gradientBox).
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = {});
    void beginBitmapFill(const BitmapDataPtr& bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // A NaN thickness switches lines off; 0 is a hairline.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1.0);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
    void drawRect(double x, double y, double width, double height);
    // A NaN ellipse height takes the ellipse width.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const { return groups().empty(); }
    // Local bounds, strokes included.
    Rectangle bounds() const;
    // The same, empty when every fill and line is fully transparent: such a drawing (a flash faded
    // out to its last frame) puts down no pixel, and its area need not be repainted.
    Rectangle paintedBounds() const;
    bool hitTest(double x, double y) const;
    // The rectangle, when the drawing is exactly one opaque solid rectangle without lines.
    std::optional<Rectangle> asOpaqueRectangle() const;
    // The same for a solid rectangle of any alpha, with its colour.
    struct SolidRectangle {
        Rectangle rect;
        std::uint32_t color;
        double alpha;
    };
    std::optional<SolidRectangle> asSolidRectangle() const;
    void render(cairo_t* cr) const;

    // Drawings that compare equal render the same pixels: the renderer keeps one raster for all
    // objects drawn alike. Bitmap fills are left out (their pixels change under them).
    bool shareable() const;
    std::size_t lookHash() const;
    bool operator==(const Graphics& other) const { return drawing_ == other.drawing_ || groups() == other.groups(); }
    // A copy that no object owns, to compare later drawings with.
    std::shared_ptr<const Graphics> snapshot() const;
    // Draws what `other` draws, sharing its recorded drawing until either changes (as every
    // instance of an art symbol draws its shapes alike).
    void drawLike(const Graphics& other);

private:
    struct Solid {
        std::uint32_t color;
        double alpha;
        bool operator==(const Solid&) const = default;
    };
    struct Gradient {
        GradientType type;
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas, ratios;
        Matrix matrix;
        bool operator==(const Gradient&) const = default;
    };
    struct BitmapFill {
        BitmapDataPtr bitmap;
        Matrix matrix;
        bool repeat, smooth;
        bool operator==(const BitmapFill&) const = default;
    };
    using Fill = std::variant<Solid, Gradient, BitmapFill>;
    struct Line {
        double thickness;
        std::uint32_t color;
        double alpha;
        bool operator==(const Line&) const = default;
    };
    enum class Op { Move, LineTo, Cubic, Close };
    struct Segment {
        Op op;
        double p[6];
        bool operator==(const Segment&) const = default;
    };
    struct Stroke {
        Line line;
        std::vector<Segment> path;
        bool operator==(const Stroke&) const = default;
    };
    struct Group {
        std::optional<Fill> fill;
        std::vector<Segment> path;
        std::vector<Stroke> strokes;
        bool operator==(const Group&) const = default;
    };

    // The recorded drawing with what is worked out from it; shared by graphics drawn alike, copied
    // before one of them changes it.
    struct Drawing {
        std::vector<Group> groups;
        std::optional<Rectangle> bounds;
        std::optional<std::size_t> hash;
        std::optional<bool> clear;
    };

    const std::vector<Group>& groups() const;
    std::vector<Group>& edit();
    Group& current();
    void add(const Segment& s);
    void startFill(Fill fill);
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
    void ellipseArc(double cx, double cy, double rx, double ry);
    static void tracePath(cairo_t* cr, const std::vector<Segment>& path);
    static void setFillSource(cairo_t* cr, const Fill& fill);
    // Whether the path is made of upright lines only in the device's space.
    static bool upright(cairo_t* cr, const std::vector<Segment>& path);
    // The box around points of paths, `any` once it holds one.
    struct PointBox {
        double l = 0, t = 0, r = 0, b = 0;
        bool any = false;
    };
    // Widens the box to the path's points, `pad` around each (a curve lies within its control
    // points); a move alone draws nothing and is left out.
    static void addPoints(PointBox& box, const std::vector<Segment>& path, double pad);
    void changed();

    DisplayObject* owner_;
    // Null while nothing is drawn.
    std::shared_ptr<Drawing> drawing_;
    bool open_ = false;
    std::optional<Line> line_;
    double penX_ = 0, penY_ = 0;
};

}  // namespace platform::display
