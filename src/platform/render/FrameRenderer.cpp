#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <thread>

#include "platform/display/ShownArea.h"
#include "platform/render/Compositor.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/DisplayListRenderer.h"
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

}  // namespace

FrameRenderer::FrameRenderer(int width, int height, int threads, std::size_t cacheBudget)
    : frame_(std::make_shared<display::BitmapData>(width, height, false, 0xFF000000)),
      cache_(cacheBudget) {
    if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    threads = std::min(threads, Raster::SLOTS - 1);
    if (threads > 1) pool_ = std::make_unique<WorkerPool>(threads);
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::dropCaches() {
    cache_.clear();
    settled_.clear();
    overColor_ = {};
}

bool FrameRenderer::renderFrame(const display::Stage& stage, const gpu::Stage* gpuStage, bool force,
                                const FrameRenderer* keptAs) {
    cairo_surface_t* surface = frame_->surface();
    if (!surface) return false;
    // The helpers the last frame's composite wanted are woken while this frame's steps are worked
    // out, unless it drew rasters: spinning beside a frame that draws slowed its drawing by half
    // again (the reels room), more than they saved.
    if (pool_ && helpersWanted_ > 0 && rastersDrawn_ == 0) pool_->standBy(helpersWanted_);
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
    std::vector<std::uint64_t> owners;
    std::vector<std::weak_ptr<const display::DisplayObject>> objects;
    stage.journal().take(rects, owners, objects);
    std::optional<Scroll> scroll;
    if (!dirty.full()) scroll = findScroll(stage, objects);
    if (!dirty.full()) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            IntRect r = IntRect::covering(rects[i]);
            if (scroll && owners[i] == scroll->serial)
                scroll->own.push_back(r);
            else
                dirty.add(r);
        }
        for (const auto& weak : objects) {
            auto o = weak.lock();
            if (!o) continue;
            const display::DisplayObject* top = nullptr;
            display::Matrix m = renderMatrix(*o, top);
            if (top != &stage) continue;
            IntRect r = IntRect::covering(display::ShownArea::throughAncestors(*o, o->paintBounds(m)));
            if (scroll && o->serial() == scroll->serial)
                scroll->own.push_back(r);
            else
                dirty.add(r);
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

    // What moves with the pixels must be repainted where it lands as well as where it was, and
    // what comes into view at the trailing edge is new.
    const IntRect target = scroll ? scroll->clip.intersect(scroll->clip.moved(scroll->dx, scroll->dy)) : IntRect{};
    // What is repainted instead when the container cannot scroll: it where it was and where it is.
    DirtyRegion unscrolled = dirty;
    if (scroll)
        for (const IntRect& r : scroll->own)
            unscrolled.add(r);
    if (scroll) {
        std::vector<IntRect> inside;
        for (const IntRect& r : dirty.rects())
            if (IntRect in = r.intersect(scroll->clip); !in.empty())
                inside.push_back(in.moved(scroll->dx, scroll->dy).intersect(scroll->clip));
        for (const IntRect& r : inside)
            dirty.add(r);
        const IntRect& c = scroll->clip;
        if (scroll->dy > 0) dirty.add({c.x, c.y, c.w, scroll->dy});
        if (scroll->dy < 0) dirty.add({c.x, c.bottom() + scroll->dy, c.w, -scroll->dy});
        if (scroll->dx > 0) dirty.add({c.x, c.y, scroll->dx, c.h});
        if (scroll->dx < 0) dirty.add({c.right() + scroll->dx, c.y, -scroll->dx, c.h});
        if (dirty.full()) scroll.reset();
    }
    if (dirty.empty() && !scroll) {
        ++skipped_;
        helpersWanted_ = 0;
        return false;
    }

    const std::size_t underlay = ops.size();
    OpListBuilder builder(cache_, &settled_, frameNumber_);
    if (keptAs) builder.keepAs(&keptAs->settled_);
    builder.setAntialias(stage.quality() >= display::StageQuality::High);
    // Kept groups are only ever redrawn over what is composited: elsewhere the frame would keep
    // their old look. The clip is walked besides, so that all that lies there is seen.
    builder.build(stage, stage.matrix(), whole, dirty.rects(), ops,
                  scroll ? std::vector<IntRect>{scroll->clip} : std::vector<IntRect>{});
    if (scroll) {
        std::size_t begin = 0, end = 0;
        for (const auto& met : builder.clipped())
            if (met.serial == scroll->serial && met.plain) begin = met.begin, end = met.end;
        if (flatOver(ops, begin, end, scroll->clip)) {
            moveArea(target, scroll->dx, scroll->dy);
            ++scrolled_;
        } else {
            // Not over a flat colour: the container is repainted where it was and where it is,
            // and all the first walk brought up to date is shown.
            clipped_[scroll->serial].retryAt = frameNumber_ + RETRY_FRAMES;
            for (const IntRect& r : dirty.rects())
                unscrolled.add(r);
            dirty = unscrolled;
            scroll.reset();
            ops.resize(underlay);
            builder.build(stage, stage.matrix(), whole, dirty.rects(), ops);
        }
    }
    // A container that keeps a part of it as one raster from now on, or no longer, is shown so
    // all over at once: elsewhere its old pixels, drawn the other way, would round otherwise than
    // those repainted from now on. The walk that repaints them meets containers the last one did
    // not (a neighbour across a shared edge), which may regroup in turn.
    for (std::size_t told = 0;;) {
        std::vector<IntRect> regrouped;
        for (; told < builder.regrouped().size(); ++told) {
            const IntRect& r = builder.regrouped()[told];
            if (!dirty.covers(r)) regrouped.push_back(r);
        }
        if (regrouped.empty()) break;
        for (const IntRect& r : regrouped)
            dirty.add(r);
        ops.resize(underlay);
        builder.build(stage, stage.matrix(), whole, dirty.rects(), ops);
    }
    overColor(ops);
    // Large rasters find their opaque middle, which hides the steps beneath (a card under its
    // cover); each is worked out once for each drawing of the raster.
    for (CompositeOp& op : ops)
        if (op.source && op.alpha == 255 && op.opaque.empty() && op.area.area() >= Compositor::HIDING_AREA)
            op.opaque = op.source->opaqueInside().moved(op.sourceX, op.sourceY).intersect(op.area);
    Compositor::cutToShown(ops);
    // A settled frame is few steps but as many pixels, a few layers over a small area as many:
    // the threads share those all the same.
    std::vector<std::int64_t> work;
    if (pool_ && ops.size() > 1) work = Compositor::work(ops, dirty.rects());
    helpersWanted_ = 0;
    if (pool_ &&
        std::accumulate(work.begin(), work.end(), std::int64_t{0}) >= std::min(PARALLEL_AREA, whole.area() / 3))
        helpersWanted_ = Compositor::compositeInBands(surface, ops, dirty.rects(), work, *pool_);
    else
        Compositor::composite(surface, 0, 0, ops, dirty.rects(), 0);
    cairo_surface_mark_dirty(surface);
    cache_.trim(frameNumber_);
    settled_.trim(frameNumber_);
    std::vector<std::uint64_t> seen = remember(stage, builder.clipped());
    for (const auto& weak : objects) {
        auto o = weak.lock();
        if (!o || std::find(seen.begin(), seen.end(), o->serial()) != seen.end()) continue;
        auto it = clipped_.find(o->serial());
        if (it == clipped_.end()) continue;
        if (scroll && o->serial() == scroll->serial) {
            // Moved without being drawn: it now stands where the pixels went.
            const display::DisplayObject* top = nullptr;
            it->second.device = renderMatrix(*o, top);
            it->second.local = o->matrix();
        } else {
            // Changed, and not met by this frame's walk: what is known of it is out of date.
            clipped_.erase(it);
        }
    }
    repainted_ = dirty.rects();
    if (scroll) {
        // The window needs the moved pixels as well.
        DirtyRegion shown(whole);
        for (const IntRect& r : repainted_)
            shown.add(r);
        shown.add(target);
        repainted_ = shown.rects();
    }
    rastersDrawn_ = builder.rastersDrawn();
    ++drawn_;
    return true;
}

std::optional<FrameRenderer::Scroll>
FrameRenderer::findScroll(const display::Stage& stage,
                          const std::vector<std::weak_ptr<const display::DisplayObject>>& objects) {
    const display::Matrix globalToDevice = stage.concatenatedMatrix().inverted().concat(stage.matrix());
    const IntRect whole{0, 0, width(), height()};
    for (const auto& weak : objects) {
        auto o = weak.lock();
        if (!o) continue;
        auto it = clipped_.find(o->serial());
        if (it == clipped_.end() || it->second.object.lock() != o || frameNumber_ < it->second.retryAt) continue;
        const Clipped& known = it->second;
        // Only a move: drawn the same way as before, with nothing of its own changed.
        if (!o->visible() || o->isMask() || o->alpha() != 1 || !o->colorTransform().isIdentity() ||
            !o->filters().empty() || o->cacheAsBitmap() || !o->mask() || o->contentVersion() != known.contentVersion)
            continue;
        const display::DisplayObject* parent = o->renderParent();
        if (!parent) continue;
        const display::DisplayObject* top = nullptr;
        if (renderMatrix(*parent, top) != known.parentDevice || top != &stage) continue;
        display::Matrix local = o->matrix();
        if (local.a != known.local.a || local.b != known.local.b || local.c != known.local.c ||
            local.d != known.local.d)
            continue;
        display::Matrix m = renderMatrix(*o, top);
        const double dx = m.tx - known.device.tx, dy = m.ty - known.device.ty;
        if (dx != std::floor(dx) || dy != std::floor(dy) || (dx == 0 && dy == 0)) continue;
        if (m.a != known.device.a || m.b != known.device.b || m.c != known.device.c || m.d != known.device.d) continue;
        auto rect = DisplayListRenderer::rectangularMask(*o->mask(), globalToDevice);
        if (!rect || IntRect::covering(*rect).toRectangle() != *rect) continue;
        if (IntRect::covering(*rect).intersect(whole) != known.clip) continue;
        const IntRect& c = known.clip;
        if (std::abs(dx) >= c.w || std::abs(dy) >= c.h) continue;
        return Scroll{o->serial(), c, static_cast<int>(dx), static_cast<int>(dy), {}};
    }
    return std::nullopt;
}

void FrameRenderer::overColor(std::vector<CompositeOp>& ops) {
    CompositeOp* op = ops.size() > 1 ? &ops[1] : nullptr;
    const std::int64_t large = std::min(PARALLEL_AREA, std::int64_t{width()} * height() / 3);
    // Only pixels of the renderer's own: it tells when they are drawn over.
    cairo_surface_t* pixels = op && op->source && op->source->bytes() > 0 ? op->source->surface() : nullptr;
    if (!pixels || op->alpha != 255 || op->copy || op->area.area() < large ||
        cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32) {
        overColor_ = {};
        return;
    }
    const std::uint32_t color = ops[0].color;
    if (overColor_.source != op->source || overColor_.generation != op->source->generation() ||
        overColor_.color != color) {
        // Seen once: one drawn anew at every frame would be laid over the colour for nothing.
        overColor_ = {op->source, op->source->generation(), color, nullptr};
        return;
    }
    if (!overColor_.laid) {
        auto laid = std::make_shared<Raster>(op->source->width(), op->source->height());
        CompositeOp under = ops[0], over = *op;
        under.area = under.opaque = over.area = {0, 0, laid->width(), laid->height()};
        over.sourceX = over.sourceY = 0;
        over.opaque = {};
        // As the frame composites them, so that the pixels come out the same.
        Compositor::composite(laid->surface(), 0, 0, {under, over}, {under.area}, 0);
        overColor_.laid = std::move(laid);
    }
    op->source = overColor_.laid;
    op->opaque = op->area.intersect({op->sourceX, op->sourceY, op->source->width(), op->source->height()});
}

bool FrameRenderer::flatOver(const std::vector<CompositeOp>& ops, std::size_t begin, std::size_t end,
                             const IntRect& clip) {
    // From the top down: every step over the clip is one colour across all of it (a solid fill or
    // a raster whose pixels there are all alike) or leaves it untouched, down to one that hides
    // the rest.
    for (std::size_t i = ops.size(); i-- > 0;) {
        if (i >= begin && i < end) continue;
        const CompositeOp& op = ops[i];
        IntRect r = op.area.intersect(clip);
        if (r.empty()) continue;
        std::uint32_t value = 0;
        if (!op.source) {
            value = op.alpha == 0 ? 0 : 0xFF000000u;
        } else {
            const IntRect inRaster = r.moved(-op.sourceX, -op.sourceY);
            const Flatness* known = nullptr;
            for (const Flatness& f : flatness_)
                if (f.raster == op.source && f.generation == op.source->generation() && f.area == inRaster) known = &f;
            if (!known) {
                Flatness f{op.source, op.source->generation(), inRaster, true, 0};
                cairo_surface_t* pixels = op.source->surface();
                cairo_surface_flush(pixels);
                const unsigned char* data = cairo_image_surface_get_data(pixels);
                const int stride = cairo_image_surface_get_stride(pixels);
                const bool alphaOnly = cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32;
                if (!data || inRaster.x < 0 || inRaster.y < 0 || inRaster.right() > op.source->width() ||
                    inRaster.bottom() > op.source->height()) {
                    f.uniform = false;
                } else {
                    const auto at = [&](int x, int y) {
                        std::uint32_t p;
                        std::memcpy(&p, data + std::size_t(y) * stride + std::size_t(x) * 4, 4);
                        return alphaOnly ? (p | 0xFF000000u) : p;
                    };
                    f.value = at(inRaster.x, inRaster.y);
                    for (int y = inRaster.y; y < inRaster.bottom() && f.uniform; ++y)
                        for (int x = inRaster.x; x < inRaster.right(); ++x)
                            if (at(x, y) != f.value) {
                                f.uniform = false;
                                break;
                            }
                }
                if (flatness_.size() >= FLATNESS_KEPT) flatness_.erase(flatness_.begin());
                flatness_.push_back(f);
                known = &flatness_.back();
            }
            if (!known->uniform) return false;
            value = op.alpha == 0 ? 0 : known->value;
        }
        if (value >> 24 == 0 && !op.copy) continue;
        if (!op.area.contains(clip)) return false;
        if (value >> 24 == 0xFF && op.alpha == 255) return true;
    }
    return true;
}

void FrameRenderer::moveArea(const IntRect& to, int dx, int dy) {
    cairo_surface_t* surface = frame_->surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::size_t bytes = std::size_t(to.w) * 4;
    // Rows are taken in the order that reads each before it is written over.
    for (int k = 0; k < to.h; ++k) {
        const int y = dy > 0 ? to.bottom() - 1 - k : to.y + k;
        std::memmove(data + std::size_t(y) * stride + std::size_t(to.x) * 4,
                     data + std::size_t(y - dy) * stride + std::size_t(to.x - dx) * 4, bytes);
    }
    cairo_surface_mark_dirty(surface);
}

std::vector<std::uint64_t> FrameRenderer::remember(const display::Stage& stage,
                                                   const std::vector<OpListBuilder::Clipped>& met) {
    std::vector<std::uint64_t> seen;
    for (const auto& c : met) {
        seen.push_back(c.serial);
        const display::DisplayObject* parent = c.object->renderParent();
        if (!c.plain || !parent) {
            clipped_.erase(c.serial);
            continue;
        }
        Clipped& known = clipped_[c.serial];
        const display::DisplayObject* top = nullptr;
        known.parentDevice = renderMatrix(*parent, top);
        if (top != &stage) {
            clipped_.erase(c.serial);
            continue;
        }
        known.object = c.object->weak_from_this();
        known.local = c.object->matrix();
        known.device = c.device;
        known.clip = c.clip;
        known.contentVersion = c.object->contentVersion();
    }
    // Forget what has gone.
    if (frameNumber_ % 64 == 0) std::erase_if(clipped_, [](const auto& kv) { return kv.second.object.expired(); });
    return seen;
}

bool FrameRenderer::savePng(const std::string& path) const {
    return PngEncoder::save(*frame_, path);
}

}  // namespace platform::render
