#include "platform/display/Bitmap.h"

namespace platform::display {

void Bitmap::setBitmapData(BitmapDataPtr data) {
    bitmapData_ = std::move(data);
    invalidate();
}

void Bitmap::setSmoothing(bool v) {
    smoothing_ = v;
    invalidate();
}

Rectangle Bitmap::contentBounds() const {
    if (!bitmapData_) return {};
    return bitmapData_->rect();
}

void Bitmap::drawContent(cairo_t* cr, bool smoothing) const {
    if (!bitmapData_ || !bitmapData_->surface()) return;
    cairo_set_source_surface(cr, bitmapData_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing || smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, bitmapData_->width(), bitmapData_->height());
    cairo_fill(cr);
}

}  // namespace platform::display
