#pragma once

#include <cairo.h>

#include <optional>

#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"

namespace platform::render {

// Draws a classic display tree with Cairo: transforms, alpha, colour transforms, masks and
// filters. Objects that need one of the last three are drawn apart into a group clipped to
// their device bounds and composited back.
class DisplayListRenderer {
public:
    // Draws `root` and its descendants with `matrix` mapping root's local space onto the target;
    // root's own transform, alpha and visibility are left out, its filters and mask apply.
    static void drawTree(cairo_t* cr, const display::DisplayObject& root, const display::Matrix& matrix,
                         const display::ColorTransform& colorTransform, bool smoothing);
    static void drawBitmap(cairo_t* cr, const display::BitmapData& bitmap, const display::Matrix& matrix,
                           const display::ColorTransform& colorTransform, bool smoothing);

    // The pieces the retained renderer shares: an object's content and children without its own
    // effects; its filters and colour transform run over a drawn group; the device rectangle of a
    // mask that is one opaque axis-aligned rectangle.
    static void drawPlain(cairo_t* cr, const display::DisplayObject& object, const display::Matrix& matrix,
                          bool smoothing);
    static void applyEffects(cairo_surface_t* group, const display::DisplayObject& object,
                             const display::ColorTransform& colorTransform, bool colour);
    static std::optional<display::Rectangle> rectangularMask(const display::DisplayObject& mask,
                                                             const display::Matrix& globalToDevice);
};

}  // namespace platform::render
