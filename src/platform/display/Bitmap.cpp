/*
 * Keeps the displayed pixels and their list of users in step: the constructor, setBitmapData() and
 * the destructor register and unregister this object, so a change to the pixels reaches it.
 */
#include "platform/display/Bitmap.h"

namespace platform::display {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : bitmapData_(std::move(data)), smoothing_(smoothing) {
    if (bitmapData_) bitmapData_->addUser(*this);
}

Bitmap::~Bitmap() {
    if (bitmapData_) bitmapData_->removeUser(*this);
}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    if (data == bitmapData_) return;
    // Must come before the pointer is replaced, or the old bitmap would go on invalidating this
    // object.
    if (bitmapData_) bitmapData_->removeUser(*this);
    bitmapData_ = std::move(data);
    if (bitmapData_) bitmapData_->addUser(*this);
    invalidate();
}

void Bitmap::setSmoothing(bool v) {
    if (v == smoothing_) return;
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
    // The filter belongs to the source pattern, so it is set after the source. Either flag turns
    // smoothing on.
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing || smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, bitmapData_->width(), bitmapData_->height());
    cairo_fill(cr);
}

}  // namespace platform::display
