#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class Graphics;
}

namespace platform::art {

// One drawable part of a symbol as a library document describes it: a plain container, a
// placeholder shape, a text field, an image or an instance of another symbol.
struct ArtNode {
    enum class Kind { Container, Shape, Text, Image, Instance };
    enum class ShapeType { Rect, RoundRect, Circle, Ellipse, Polygon, Star };

    // A linear or radial gradient across the shape's box; ratios 0..255, one per colour.
    struct Gradient {
        bool radial = false;
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas, ratios;
        double angle = 90;  // degrees, linear only: 90 runs top to bottom
    };
    // A glow or drop shadow drawn with the part.
    struct Filter {
        bool shadow = false;
        std::uint32_t color = 0;
        double alpha = 1, blur = 4, strength = 1, distance = 4, angle = 90;
        bool inner = false;
    };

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
    std::optional<Gradient> gradient;
    // Polygon: x, y pairs in the part's space. Star: points of the star and its inner radius
    // as a share of the outer one; the star fills the width x width box.
    std::vector<double> points;
    int starPoints = 5;
    double innerRatio = 0.5;

    // Text.
    std::string text;
    std::string font;
    double size = 12;
    std::uint32_t color = 0;
    std::string align;
    bool bold = false;
    // Breaks the text into lines at the box's width.
    bool wrap = false;

    // Image file, relative to the library document; never leaves its folder.
    std::string src;

    // Instance of another symbol by linkage name.
    std::string symbol;

    std::vector<Filter> filters;

    std::vector<ArtNode> children;
    // A shape's drawing once built: the symbol's later instances share it.
    mutable std::shared_ptr<const display::Graphics> drawing;
};

}  // namespace platform::art
