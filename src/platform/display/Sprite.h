#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A container with its own vector drawing beneath its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // When set, the hit area's shape takes the mouse for this sprite instead of its own.
    const DisplayObjectPtr& hitArea() const { return hitArea_; }
    void setHitArea(DisplayObjectPtr area) { hitArea_ = std::move(area); }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    Rectangle paintedContentBounds() const override { return graphics_.paintedBounds(); }
    void drawContent(cairo_t* cr, bool) const override { graphics_.render(cr); }
    bool hitTestContent(double x, double y) const override { return graphics_.hitTest(x, y); }

private:
    Graphics graphics_{this};
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    DisplayObjectPtr hitArea_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform::display
