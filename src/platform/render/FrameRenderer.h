#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/render/GpuRenderer.h"
#include "platform/render/IntRect.h"
#include "platform/render/OpListBuilder.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SettledContainers.h"
#include "platform/render/WorkerPool.h"

namespace platform::render {

// Draws a frame of both trees into one ARGB surface of the screen's size: the stage colour,
// the GPU scene graph, then the display list. It is retained: a frame repaints only the
// rectangles that changed since the last one (none: the frame is skipped), from rasters kept per
// object; a large repaint runs on several threads. A container clipped by a rectangle
// that moves by whole pixels over a flat colour (a list scrolling in its window) has the pixels it
// clips moved, and only what comes into view and what else changed there is repainted.
class FrameRenderer {
public:
    // Frames that put down at least this many pixels (a third of a smaller frame), a large area
    // or a few layers over a smaller one, are composited on several threads, with a helper thread
    // for each Compositor::BAND_AREA; less is quicker on one thread than waking others.
    static constexpr std::int64_t PARALLEL_AREA = 512 * 1024;

    // `threads` 0: up to eight, as the machine has cores; 1: everything on the calling thread.
    FrameRenderer(int width, int height, int threads = 0, std::size_t cacheBudget = RasterCache::DEFAULT_BUDGET);
    ~FrameRenderer();

    // True when the frame was drawn, false when it was skipped as unchanged. `force` repaints
    // the whole frame. With `keptAs`, the containers that renderer keeps as one raster are drawn
    // as one raster here too (drawn anew when this one's caches are dropped).
    bool renderFrame(const display::Stage& stage, const gpu::Stage* gpuStage, bool force = false,
                     const FrameRenderer* keptAs = nullptr);
    const display::BitmapDataPtr& frame() const { return frame_; }
    int width() const { return frame_->width(); }
    int height() const { return frame_->height(); }
    std::uint64_t framesDrawn() const { return drawn_; }
    std::uint64_t framesSkipped() const { return skipped_; }
    bool savePng(const std::string& path) const;

    // The rectangles the last drawn frame repainted (device pixels).
    const std::vector<IntRect>& repainted() const { return repainted_; }
    // Rasters drawn anew in the last frame, and what the cache holds now.
    int rastersDrawn() const { return rastersDrawn_; }
    std::size_t cacheBytes() const { return cache_.bytes(); }
    std::size_t cacheBudget() const { return cache_.budget(); }
    // Drops every kept raster, so the next frames draw cold (and containers settle anew).
    void dropCaches();
    // The containers it keeps as one raster, or the lower part of them.
    const SettledContainers& settled() const { return settled_; }
    // Frames in which a clipped container's move was shown by moving the frame's pixels.
    std::uint64_t framesScrolled() const { return scrolled_; }

private:
    // A container clipped by a rectangular mask, as last drawn straight into the frame.
    struct Clipped {
        std::weak_ptr<const display::DisplayObject> object;
        display::Matrix parentDevice, local, device;
        IntRect clip;
        std::uint64_t contentVersion = 0;
        // No scroll is tried before this frame: its surroundings were not flat the last time.
        std::uint64_t retryAt = 0;
    };
    // A move of such a container by whole pixels, shown by moving the pixels it clips.
    struct Scroll {
        std::uint64_t serial;
        IntRect clip;
        int dx, dy;
        std::vector<IntRect> own;  // the container's own damage, repainted when it cannot scroll
    };
    std::optional<Scroll> findScroll(const display::Stage& stage,
                                     const std::vector<std::weak_ptr<const display::DisplayObject>>& objects);
    // Whether everything but the steps [begin, end) paints one flat colour over `clip`.
    bool flatOver(const std::vector<CompositeOp>& ops, std::size_t begin, std::size_t end, const IntRect& clip);
    void moveArea(const IntRect& clip, int dx, int dy);
    // When the step just above the stage's colour is a large raster that stays as it is (a screen
    // settled into one raster), shows it from a copy with that colour beneath it: opaque, it is
    // copied in place of both, as they would composite.
    void overColor(std::vector<CompositeOp>& ops);
    // Keeps what this frame's walk met; the serials met.
    std::vector<std::uint64_t> remember(const display::Stage& stage, const std::vector<OpListBuilder::Clipped>& met);

    static constexpr std::uint64_t RETRY_FRAMES = 32;
    static constexpr std::size_t FLATNESS_KEPT = 32;

    display::BitmapDataPtr frame_;
    RasterCache cache_;
    SettledContainers settled_;
    std::unique_ptr<WorkerPool> pool_;
    // What the last frame's composite wanted of the pool's helpers.
    int helpersWanted_ = 0;
    const display::Stage* lastStage_ = nullptr;
    std::uint32_t lastColor_ = 0;
    display::StageQuality lastQuality_ = display::StageQuality::High;
    std::vector<GpuRenderer::Drawn> lastGpu_;
    std::vector<IntRect> repainted_;
    std::uint64_t frameNumber_ = 0;
    std::uint64_t drawn_ = 0, skipped_ = 0, scrolled_ = 0;
    std::unordered_map<std::uint64_t, Clipped> clipped_;
    // Rasters found flat (or not) over an area of theirs, with the generation they had then.
    struct Flatness {
        RasterPtr raster;
        std::uint64_t generation;
        IntRect area;
        bool uniform;
        std::uint32_t value;
    };
    std::vector<Flatness> flatness_;
    // The raster last found just above the stage's colour, and, once it has stayed so for a
    // second frame, its copy over that colour.
    struct OverColor {
        RasterPtr source;
        std::uint64_t generation = 0;
        std::uint32_t color = 0;
        RasterPtr laid;
    };
    OverColor overColor_;
    int rastersDrawn_ = 0;
};

}  // namespace platform::render
