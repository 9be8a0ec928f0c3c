#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/TextLook.h"
#include "platform/render/IntRect.h"

namespace platform::render {

// What a small group draws, told apart from its object: the drawings of its tree with their
// places, alphas, colours and filters, and how the group lies on the device. Groups alike (the
// same animation frame on every card) then share one raster and its effects are worked out once.
// Only trees of shapes, sprites and text fields are described; bitmaps and masks are not.
class GroupLook {
public:
    // Trees larger than this are drawn on their own: describing them costs more than it saves.
    static constexpr std::size_t MAX_PARTS = 64;

    // The look of `o` drawn as a group with `m` over `relative` (null when it cannot be told).
    static std::optional<GroupLook> of(const display::DisplayObject& o, const display::Matrix& m,
                                       const IntRect& relative, const display::ColorTransform* colour, bool antialias);

    // Sub-pixel offsets count as alike within a millionth of a pixel: an offset is a sum, rounded
    // a little differently where it is larger, and drawing tells no such difference apart.
    static constexpr double STEPS = 1 << 20;

    // The matrix the group is drawn with, relative to the whole-pixel part of its offset, as every
    // group of a look is drawn.
    const display::Matrix& placed() const { return linear_; }
    // The same look, holding copies of the drawings, so that it stays true when they change.
    GroupLook kept() const;
    std::size_t hash() const { return hash_; }
    bool operator==(const GroupLook& other) const;

private:
    struct Part {
        std::shared_ptr<const display::Graphics> drawing;  // null for a container without one
        std::shared_ptr<const display::TextLook> text;     // a text field's
        display::Matrix local;
        double alpha;
        display::ColorTransform colour;
        std::vector<display::BitmapFilterPtr> filters;
        std::size_t children;
        bool operator==(const Part& other) const;
    };
    bool add(const display::DisplayObject& o, const display::Matrix& local);

    std::vector<Part> parts_;
    display::Matrix linear_;
    long long stepX_ = 0, stepY_ = 0;
    IntRect relative_;
    std::optional<display::ColorTransform> colour_;
    bool antialias_ = true;
    std::size_t hash_ = 0;
};

}  // namespace platform::render
