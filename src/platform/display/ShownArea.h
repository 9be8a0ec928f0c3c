#pragma once

#include <vector>

#include "platform/display/BitmapFilter.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObject;

// Where on the device what an object paints can show: its ancestors' filters widen it and their
// masks cut it (a figure moving in a strip behind a window shows only in the window).
class ShownArea {
public:
    // How far filters draw beyond what they filter.
    static int reach(const std::vector<BitmapFilterPtr>& filters);
    // The whole pixels a rectangle touches (empty stays empty).
    static Rectangle wholePixels(const Rectangle& r);
    // What a mask lets show, on the root where the renderer draws it.
    static Rectangle ofMask(const DisplayObject& mask);
    // The part of `area`, which `o` paints, that its ancestors let show.
    static Rectangle throughAncestors(const DisplayObject& o, const Rectangle& area);
};

}  // namespace platform::display
