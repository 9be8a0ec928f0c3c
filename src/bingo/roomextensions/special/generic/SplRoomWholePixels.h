#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace bingo {

// Motion on whole device pixels: a figure that moves keeps the sub-pixel offset of where its
// move began, so that its picture at every step is the same drawing moved, shown again from the
// raster cache rather than drawn anew. The motion itself is tweened as the rules ask.
class SplRoomWholePixels {
public:
    // `at`, a place in `parent`'s space, moved to lie whole device pixels of the stage away from
    // `from`, wherever the parent stands and at whatever scale.
    static platform::display::Point from(const platform::display::Point& at, const platform::display::Point& from,
                                         const platform::display::DisplayObject& parent);
    // The place nearest `at` in `parent`'s space that lies on whole device pixels: a drawing put
    // there looks the same wherever it is put, so that many of it share one raster.
    static platform::display::Point on(const platform::display::Point& at,
                                       const platform::display::DisplayObject& parent);
};

}  // namespace bingo
