#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <thread>

#include "platform/render/Compositor.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/OpListBuilder.h"
#include "platform/render/PngEncoder.h"

namespace platform::render {

namespace {

// The device matrix of an object as the renderer draws it: through parents and showing buttons.
display::Matrix renderMatrix(const display::DisplayObject& o, const display::DisplayObject*& top) {
    display::Matrix m = o.matrix();
    top = &o;
    for (const display::DisplayObject* p = o.renderParent(); p; p = p->renderParent()) {
        m = m.concat(p->matrix());
        top = p;
    }
    return m;
}

int ancestorsReach(const display::DisplayObject& o) {
    int reach = 0;
    for (const display::DisplayObject* p = o.renderParent(); p; p = p->renderParent())
        for (const auto& f : p->filters()) reach += f->padding();
    return reach;
}

}  // namespace

FrameRenderer::FrameRenderer(int width, int height, int threads, std::size_t cacheBudget)
    : frame_(std::make_shared<display::BitmapData>(width, height, false, 0xFF000000)), cache_(cacheBudget) {
    if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    threads = std::min(threads, Raster::SLOTS - 1);
    if (threads > 1) pool_ = std::make_unique<WorkerPool>(threads);
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::dropCaches() {
    cache_.clear();
    settled_.clear();
}

bool FrameRenderer::renderFrame(const display::Stage& stage, const gpu::Stage* gpuStage, bool force) {
    cairo_surface_t* surface = frame_->surface();
    if (!surface) return false;
    ++frameNumber_;
    IntRect whole{0, 0, width(), height()};
    DirtyRegion dirty(whole);
    if (force || drawn_ == 0 || &stage != lastStage_ || stage.color() != lastColor_) dirty.addAll();
    // Another quality draws every raster again.
    if (stage.quality() != lastQuality_) {
        lastQuality_ = stage.quality();
        dropCaches();
        dirty.addAll();
    }

    std::vector<display::Rectangle> rects;
    std::vector<std::weak_ptr<const display::DisplayObject>> objects;
    stage.journal().take(rects, objects);
    if (!dirty.full()) {
        for (const auto& r : rects) dirty.add(IntRect::covering(r));
        for (const auto& weak : objects) {
            auto o = weak.lock();
            if (!o) continue;
            const display::DisplayObject* top = nullptr;
            display::Matrix m = renderMatrix(*o, top);
            if (top != &stage) continue;
            int reach = ancestorsReach(*o);
            dirty.add(IntRect::covering(o->paintBounds(m).inflated(reach, reach)));
        }
    }

    std::vector<CompositeOp> ops;
    CompositeOp fill;
    fill.area = fill.opaque = whole;
    fill.color = stage.color();
    fill.copy = true;
    ops.push_back(fill);

    std::vector<GpuRenderer::Drawn> gpuDrawn;
    if (gpuStage) GpuRenderer::build(*gpuStage, whole, cache_, frameNumber_, ops, gpuDrawn);
    if (!dirty.full()) {
        // The GPU layer repaints where its steps differ from the last frame's.
        for (std::size_t i = 0; i < std::max(gpuDrawn.size(), lastGpu_.size()); ++i) {
            const GpuRenderer::Drawn* now = i < gpuDrawn.size() ? &gpuDrawn[i] : nullptr;
            const GpuRenderer::Drawn* before = i < lastGpu_.size() ? &lastGpu_[i] : nullptr;
            if (now && before && *now == *before) continue;
            if (now) dirty.add(now->area);
            if (before) dirty.add(before->area);
        }
    }
    lastGpu_ = std::move(gpuDrawn);
    lastStage_ = &stage;
    lastColor_ = stage.color();
    if (dirty.empty()) {
        ++skipped_;
        return false;
    }

    OpListBuilder builder(cache_, &settled_, frameNumber_);
    builder.setAntialias(stage.quality() >= display::StageQuality::High);
    builder.build(stage, stage.matrix(), whole, dirty.rects(), ops);
    if (pool_ && dirty.area() >= std::min(PARALLEL_AREA, whole.area() / 3) && ops.size() > 2)
        Compositor::compositeInBands(surface, ops, dirty.rects(), *pool_);
    else
        Compositor::composite(surface, 0, 0, ops, dirty.rects(), 0);
    cairo_surface_mark_dirty(surface);
    cache_.trim(frameNumber_);
    settled_.trim(frameNumber_);
    repainted_ = dirty.rects();
    rastersDrawn_ = builder.rastersDrawn();
    ++drawn_;
    return true;
}

bool FrameRenderer::savePng(const std::string& path) const {
    return PngEncoder::save(*frame_, path);
}

}  // namespace platform::render
