#pragma once

#include <cairo.h>

#include "platform/gpu/Stage.h"

namespace platform::render {

// Draws the GPU scene graph with Cairo, its stage mapped onto the target by the viewport.
class GpuRenderer {
public:
    static void draw(cairo_t* cr, const gpu::Stage& stage);
};

}  // namespace platform::render
