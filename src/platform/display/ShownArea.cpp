/*
 * Narrows a painted area to what can show by climbing the render parents, widening for filters and
 * cutting by masks at each level.
 */
#include "platform/display/ShownArea.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

namespace platform::display {

int ShownArea::reach(const std::vector<BitmapFilterPtr>& filters) {
    int pad = 0;
    for (const auto& f : filters)
        pad += f->padding();
    return pad;
}

Rectangle ShownArea::wholePixels(const Rectangle& r) {
    if (r.isEmpty()) return {};
    double l = std::floor(r.x), t = std::floor(r.y);
    // For x 1.5 and width 2 the edges become 1 and 4, so the width is 3.
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

Rectangle ShownArea::ofMask(const DisplayObject& mask) {
    return wholePixels(mask.boundsUnder(mask.concatenatedMatrix())).inflated(1, 1);
}

Rectangle ShownArea::throughAncestors(const DisplayObject& o, const Rectangle& area) {
    Rectangle r = area;
    // Starts at the parent, so `area` must already allow for the object's own filters and mask.
    // Stops once empty, because padding could make an empty area look visible again.
    for (const DisplayObject* p = o.renderParent(); p && !r.isEmpty(); p = p->renderParent()) {
        const int pad = reach(p->filters());
        r = r.inflated(pad, pad);
        // The mask cuts what the filters drew, as the renderer applies it.
        if (p->mask()) r = r.intersection(ofMask(*p->mask()));
    }
    return r;
}

}  // namespace platform::display
