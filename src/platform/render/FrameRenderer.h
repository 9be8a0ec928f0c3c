#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/render/GpuRenderer.h"
#include "platform/render/IntRect.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SettledContainers.h"
#include "platform/render/WorkerPool.h"

namespace platform::render {

// Draws a frame of both trees into one ARGB surface of the screen's size: the stage colour,
// the GPU scene graph, then the display list. It is retained: a frame repaints only the
// rectangles that changed since the last one (none: the frame is skipped), from rasters kept per
// object; a large repaint runs in bands on several threads.
class FrameRenderer {
public:
    // Areas of at least this many pixels (a third of a smaller frame) are repainted in parallel
    // bands, with a helper thread for each quarter million; smaller ones are quicker on one
    // thread than waking others.
    static constexpr std::int64_t PARALLEL_AREA = 512 * 1024;

    // `threads` 0: up to eight, as the machine has cores; 1: everything on the calling thread.
    FrameRenderer(int width, int height, int threads = 0,
                  std::size_t cacheBudget = RasterCache::DEFAULT_BUDGET);
    ~FrameRenderer();

    // True when the frame was drawn, false when it was skipped as unchanged. `force` repaints
    // the whole frame.
    bool renderFrame(const display::Stage& stage, const gpu::Stage* gpuStage, bool force = false);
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

private:
    display::BitmapDataPtr frame_;
    RasterCache cache_;
    SettledContainers settled_;
    std::unique_ptr<WorkerPool> pool_;
    const display::Stage* lastStage_ = nullptr;
    std::uint32_t lastColor_ = 0;
    display::StageQuality lastQuality_ = display::StageQuality::High;
    std::vector<GpuRenderer::Drawn> lastGpu_;
    std::vector<IntRect> repainted_;
    std::uint64_t frameNumber_ = 0;
    std::uint64_t drawn_ = 0, skipped_ = 0;
    int rastersDrawn_ = 0;
};

}  // namespace platform::render
