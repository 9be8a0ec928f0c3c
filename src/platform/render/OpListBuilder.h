#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/render/CompositeOp.h"
#include "platform/render/GroupLook.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SettledContainers.h"

namespace platform::render {

// Walks a display tree into composite steps, skipping what lies outside the areas to repaint.
// Each object's drawing comes from its cached raster, drawn again only when it changed; groups
// (filters, colour transforms, masks, alpha over children, cacheAsBitmap, containers settled for a
// while) are drawn whole into a raster of their own, so that they come out the same whatever part
// of the frame is repainted.
// Runs on the host thread: it is the only place where Cairo paths, Pango and filters run.
class OpListBuilder {
public:
    // Groups up to this many pixels may share their raster with groups drawn alike.
    static constexpr std::int64_t LOOK_AREA = 256 * 256;
    // At most this many steps of a masked group's children are checked for overlap.
    static constexpr std::size_t MAX_STRAIGHT = 32;

    // `settled` (may be null) picks the containers kept whole.
    OpListBuilder(RasterCache& cache, SettledContainers* settled, std::uint64_t frame)
        : cache_(cache),
          settled_(settled),
          frame_(frame) {}

    // The steps that draw `root` (its own transform, alpha and visibility left out) with
    // `toDevice`, where it meets one of `areas`, all within `limit`.
    // `seen` are further areas whose objects get their steps too, without drawing anything there
    // again that is kept: groups are brought up to date over `areas` only.
    void build(const display::DisplayObject& root, const display::Matrix& toDevice, const IntRect& limit,
               const std::vector<IntRect>& areas, std::vector<CompositeOp>& out, const std::vector<IntRect>& seen = {});

    // Keeps as one raster, drawn anew, the part of each container that `other` last kept, instead
    // of settling containers itself: a whole repaint then blends what a retained frame blends
    // together first in the same order, and rounds as it does.
    void keepAs(const SettledContainers* other) { keptAs_ = other; }

    // Off: rasters are drawn without antialiasing (the stage's lower qualities).
    void setAntialias(bool on) { antialias_ = on; }

    // The containers whose part kept as one raster begins, changes or ends in this frame (device
    // pixels): they are to be shown as they are drawn now all over, not only where this walk
    // repaints.
    const std::vector<IntRect>& regrouped() const { return regrouped_; }

    // Rasters drawn in this walk (cache misses).
    int rastersDrawn() const { return rastersDrawn_; }

    // A container clipped by a rectangular mask on whole pixels, as this walk met it: its device
    // matrix, the clip, and, when it was drawn object by object straight into the frame's steps,
    // the range of steps it made.
    struct Clipped {
        const display::DisplayObject* object;
        std::uint64_t serial;
        display::Matrix device;
        IntRect clip;
        std::size_t begin, end;
        bool plain;
    };
    const std::vector<Clipped>& clipped() const { return clipped_; }

private:
    static constexpr std::size_t ALL = SIZE_MAX;
    struct Walk {
        std::vector<IntRect> areas;
        std::vector<IntRect> repaint;  // the part of the areas kept groups are redrawn over
        std::vector<CompositeOp>* out;
        IntRect limit;  // what a raster may cover: the frame, or the group being drawn
        bool inGroup;
        // What a small drawing's raster may cover: the limit, or inside a masked group the limit
        // around it, so that a drawing the window cuts keeps one raster wherever it is cut.
        IntRect whole;
    };

    void visit(const display::DisplayObject& o, const display::Matrix& m, double alpha,
               const display::ColorTransform& ct, const IntRect& clip, Walk& walk, bool isRoot);
    // The own drawing and the first `children` children.
    void plain(const display::DisplayObject& o, const display::Matrix& m, const IntRect& clip, Walk& walk,
               std::size_t children = ALL);
    void visitChildren(const display::DisplayObject& o, const display::Matrix& m, const IntRect& clip, Walk& walk,
                       std::size_t from, std::size_t to);
    // The settled part of a container from its one raster, then the children above it one by one.
    void settledGroup(const display::DisplayObject& o, const display::Matrix& m, const IntRect& clip,
                      const SettledContainers::Still& still, Walk& walk);
    void content(const display::DisplayObject& o, const display::Matrix& m, std::uint8_t alpha, const IntRect& clip,
                 Walk& walk);
    // `hole` (device pixels): a part of the group its children show straight, left out of its raster.
    void group(const display::DisplayObject& o, const display::Matrix& m, std::uint8_t alpha, const IntRect& clip,
               const display::ColorTransform* colour, const display::DisplayObject* mask, Walk& walk,
               const IntRect& hole = {});
    // A group masked by a rectangle off whole pixels: where its mask covers whole pixels and its
    // children do not overlap, they are composited straight into the walk's steps, as the group
    // would show them, and the group is drawn only around that (false: it is drawn whole).
    bool straightInside(const display::DisplayObject& o, const display::Matrix& m, const IntRect& clip,
                        const display::DisplayObject& mask, Walk& walk);
    // Draws the group again over the rectangles `redo` (all of it when that is its whole area);
    // small drawings inside may have rasters reaching to `whole`.
    void redrawGroup(const display::DisplayObject& o, const display::Matrix& m, const IntRect& area, int pad,
                     const std::vector<IntRect>& redo, const display::ColorTransform* colour,
                     const display::DisplayObject* mask, RasterCache::Entry& e, const IntRect& whole,
                     std::size_t children = ALL);
    // Draws a small group whose look can be told as every group of that look is drawn, or takes
    // the raster one of them drew.
    void sharedGroup(const display::DisplayObject& o, const display::Matrix& m, const IntRect& relative, int pad,
                     const GroupLook& look, const display::ColorTransform* colour, bool effects);
    // The step that shows the part `shown` of a group's raster laid over `area`.
    static void op(const RasterCache::Entry& e, const IntRect& area, const IntRect& shown, std::uint8_t alpha,
                   Walk& walk);
    static bool meets(const IntRect& r, const Walk& walk);
    static bool covers(const IntRect& r, const Walk& walk);

    RasterCache& cache_;
    SettledContainers* settled_;
    const SettledContainers* keptAs_ = nullptr;
    std::uint64_t frame_;
    display::Matrix globalToDevice_;
    int rastersDrawn_ = 0;
    std::vector<Clipped> clipped_;
    std::vector<IntRect> regrouped_;
    bool antialias_ = true;
};

}  // namespace platform::render
