/*
 * Derives the margin from the same settings that apply() uses.
 */
#include "platform/display/BlurFilter.h"

namespace platform::display {

int BlurFilter::padding() const {
    return reach(blurX, blurY, quality);
}

}  // namespace platform::display
