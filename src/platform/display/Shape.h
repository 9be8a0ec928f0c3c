/*
 * Passes bounds, painting and hit tests to a single Graphics member, so what is drawn and what is
 * hit come from the same drawing.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A non-interactive vector drawing.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    Rectangle paintedContentBounds() const override { return graphics_.paintedBounds(); }
    // The unnamed flag is ignored, so the drawing renders the same for either value.
    void drawContent(cairo_t* cr, bool) const override { graphics_.render(cr); }
    bool hitTestContent(double x, double y) const override { return graphics_.hitTest(x, y); }

private:
    Graphics graphics_{this};
};

}  // namespace platform::display
