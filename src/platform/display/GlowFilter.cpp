#include "platform/display/GlowFilter.h"

namespace platform::display {

int GlowFilter::padding() const {
    return inner ? 0 : reach(blurX, blurY, quality);
}

}  // namespace platform::display
