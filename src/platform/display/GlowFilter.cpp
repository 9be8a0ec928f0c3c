#include "platform/display/GlowFilter.h"

namespace platform::display {

int GlowFilter::padding() const {
    // Inner ones too: blurred again, the spread of the first pass must not be cut off.
    return reach(blurX, blurY, quality);
}

}  // namespace platform::display
