#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::art {

// One drawable part of a symbol as a library document describes it: a plain container, a
// placeholder shape, a text field, an image or an instance of another symbol.
struct ArtNode {
    enum class Kind { Container, Shape, Text, Image, Instance };
    enum class ShapeType { Rect, RoundRect, Circle, Ellipse, Polygon, Star };

    Kind kind = Kind::Container;
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    // Timeline frames (1-based, inclusive) on which the node is present; lastFrame 0 = to the end.
    int firstFrame = 1;
    int lastFrame = 0;

    // Shape, and the box of text and image nodes.
    ShapeType shape = ShapeType::Rect;
    double width = 0, height = 0, corner = 0;
    std::optional<std::uint32_t> fill;
    double fillAlpha = 1;
    std::optional<std::uint32_t> line;
    double lineWidth = 1;
    // Polygon: x, y pairs; star: its number of points and inner radius as a share of the outer.
    std::vector<double> points;
    int starPoints = 5;
    double innerRadius = 0.5;
    // A gradient fill in place of the plain one: two or more colours, spread evenly.
    struct Gradient {
        bool radial = false;
        double angle = 90;  // degrees, linear only; 90 runs top to bottom
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas;
    };
    std::optional<Gradient> gradient;

    // Filters of any part: a soft glow (an outline for texts) and a drop shadow.
    struct Glow {
        std::uint32_t color = 0;
        double alpha = 1, blur = 4, strength = 4;
    };
    struct Shadow {
        std::uint32_t color = 0;
        double alpha = 0.3, distance = 8, angle = 90, blur = 8;
    };
    std::optional<Glow> glow;
    std::optional<Shadow> shadow;

    // Text.
    std::string text;
    std::string font;
    double size = 12;
    std::uint32_t color = 0;
    std::string align;
    bool bold = false;

    // Image file, relative to the library document; never leaves its folder.
    std::string src;

    // Instance of another symbol by linkage name.
    std::string symbol;

    std::vector<ArtNode> children;
};

}  // namespace platform::art
