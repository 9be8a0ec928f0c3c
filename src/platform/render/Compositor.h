#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/render/CompositeOp.h"
#include "platform/render/WorkerPool.h"

namespace platform::render {

// Runs a frame's steps into pixels, each clip rectangle on its own, starting for each from the
// last step that covers it with opaque pixels; below the topmost steps opaque over a large part
// of it, the steps are drawn only around those parts.
class Compositor {
public:
    // `target` is an ARGB image surface whose top-left pixel is the device pixel (originX, originY);
    // `slot` names the calling thread's surfaces of the rasters (0: the host).
    static void composite(cairo_surface_t* target, int originX, int originY, const std::vector<CompositeOp>& ops,
                          const std::vector<IntRect>& clips, int slot);
    // The same over a whole frame surface, in shares of the clips on the pool's threads; `work`
    // is what work() tells of each clip. Tells how many helpers the work wanted.
    static int compositeInBands(cairo_surface_t* frame, const std::vector<CompositeOp>& ops,
                                const std::vector<IntRect>& clips, const std::vector<std::int64_t>& work,
                                WorkerPool& pool);
    // Up to `count` sets of rectangles that share the clips' cost evenly, a clip's cost (its area
    // when `costs` is empty) spread evenly over its rows: a clip costing more than what is left
    // of a share and than half a share is cut into runs of rows, cheaper ones are kept whole, as
    // each piece costs every step over it once more.
    static std::vector<std::vector<IntRect>> shares(const std::vector<IntRect>& clips, int count,
                                                    const std::vector<std::int64_t>& costs = {});
    // The pixels the steps put down over each clip, from its lowest step drawn: what compositing
    // it costs, a few layers over a small area as much as one large copy.
    static std::vector<std::int64_t> work(const std::vector<CompositeOp>& ops, const std::vector<IntRect>& clips);

    // Cuts the steps over rasters to the parts of them that show (Raster::shownParts), a step
    // that hides what lies beneath to their bounds, so that its opaque pixels stay one step.
    // Steps smaller than CUT_AREA are left whole: they would not save what looking costs.
    static void cutToShown(std::vector<CompositeOp>& ops);
    static constexpr std::int64_t CUT_AREA = 32 * 32;

    // Pixels put down that a helper thread is woken for, and the shares each thread is given:
    // more than one, so that a thread woken late finds some left, and small enough that the
    // caller, done with the rest, does not wait long for the last share a late helper took.
    static constexpr std::int64_t BAND_AREA = 64 * 1024;
    static constexpr int SHARES_EACH = 3;
    // Opaque pixels of a step that are worth drawing the steps beneath around, how many such
    // steps are looked at, and how many pieces a step is cut into at most.
    static constexpr std::int64_t HIDING_AREA = 64 * 64;
    static constexpr std::size_t MAX_HIDERS = 4;
    static constexpr std::size_t MAX_PARTS = 16;
};

}  // namespace platform::render
