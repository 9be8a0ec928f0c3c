/*
 * Declares a display object whose bounds, drawing and hit area all come from a shared, possibly
 * null, bitmap.
 */
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

// Shows a bitmap at its pixel size in local space.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const BitmapDataPtr& bitmapData() const { return bitmapData_; }
    void setBitmapData(BitmapDataPtr data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    Rectangle contentBounds() const override;
    void drawContent(cairo_t* cr, bool smoothing) const override;
    // Tests the rectangle and not the pixels, so a fully transparent pixel inside it still counts
    // as a hit.
    bool hitTestContent(double x, double y) const override { return contentBounds().contains(x, y); }

private:
    BitmapDataPtr bitmapData_;
    bool smoothing_;
};

}  // namespace platform::display
