#pragma once

#include <cairo.h>

#include <vector>

#include "platform/render/CompositeOp.h"
#include "platform/render/WorkerPool.h"

namespace platform::render {

// Runs a frame's steps into pixels, each clip rectangle on its own, starting for each from the
// last step that covers it with opaque pixels.
class Compositor {
public:
    // `target` is an ARGB image surface whose top-left pixel is the device pixel (originX, originY);
    // `slot` names the calling thread's surfaces of the rasters (0: the host).
    static void composite(cairo_surface_t* target, int originX, int originY, const std::vector<CompositeOp>& ops,
                          const std::vector<IntRect>& clips, int slot);
    // The same over a whole frame surface, in horizontal bands on the pool's threads.
    static void compositeInBands(cairo_surface_t* frame, const std::vector<CompositeOp>& ops,
                                 const std::vector<IntRect>& clips, WorkerPool& pool);
};

}  // namespace platform::render
