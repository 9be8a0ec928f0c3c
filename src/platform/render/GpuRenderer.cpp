/*
 * Walks the scene graph depth first, multiplying matrices and alpha on the way down. An image that
 * shows inside the clip adds one composite step and one Drawn record, pushed together so that both
 * lists stay in paint order. Its raster comes from the cache when the kept one covers the part
 * needed now; otherwise it is drawn with cairo and stored.
 */
#include "platform/render/GpuRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/Image.h"

namespace platform::render {

namespace {

struct Build {
    IntRect clip;
    RasterCache& cache;
    std::uint64_t frame;
    std::vector<CompositeOp>& ops;
    std::vector<GpuRenderer::Drawn>& drawn;
};

// The node's own matrix applies first, then those of its parents. A hidden or fully transparent
// node cuts off its whole subtree.
void buildNode(Build& b, const gpu::Node& node, const display::Matrix& m, double alpha) {
    if (!node.visible() || node.alpha() <= 0) return;
    display::Matrix local = node.transformationMatrix().concat(m);
    double a = alpha * node.alpha();
    if (const auto* image = dynamic_cast<const gpu::Image*>(&node)) {
        const auto& tex = image->texture();
        const gpu::ConcreteTexture* base = tex ? tex->base().get() : nullptr;
        const display::BitmapData* pixels = base ? base->pixels() : nullptr;
        if (!pixels || !pixels->surface()) return;
        display::Rectangle own{0, 0, double(pixels->width()), double(pixels->height())};
        IntRect need = IntRect::covering(local.transformRect(own)).intersect(b.clip);
        if (need.empty()) return;
        CompositeOp op;
        // Nested alphas of 0.5 and 0.5 give 0.25; times 255 that is 63.75, stored as 64. A product
        // under about 0.002 rounds to 0 and adds no step.
        op.alpha = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
        if (op.alpha == 0) return;
        int ix = RasterCache::whole(local.tx), iy = RasterCache::whole(local.ty);
        // The image drawn with its own transform's linear part and sub-pixel offset.
        display::Matrix m0{local.a, local.b, local.c, local.d, local.tx - ix, local.ty - iy};
        // Only the part inside the clip is rasterised, in coordinates relative to (ix, iy): with
        // ix 10, a clip from 0 to 100 becomes -10 to 90.
        IntRect relative = IntRect::covering(m0.transformRect(own)).intersect(b.clip.moved(-ix, -iy));
        auto* e = b.cache.find(reinterpret_cast<std::uintptr_t>(&node), RasterCache::Kind::Texture, base->version(),
                               image->smoothing(), local, b.frame);
        // A raster drawn while the image lay partly outside the clip lacks the rest, so a hit must
        // also cover what is needed now.
        if (!e || !e->relative.contains(need.moved(-ix, -iy))) {
            RasterCache::Entry entry;
            entry.raster = std::make_shared<Raster>(relative.w, relative.h);
            cairo_t* cr = cairo_create(entry.raster->surface());
            // Subtracting the corner of relative puts it at pixel (0, 0) of the raster.
            cairo_matrix_t cm{m0.a, m0.b, m0.c, m0.d, m0.tx - relative.x, m0.ty - relative.y};
            cairo_set_matrix(cr, &cm);
            cairo_set_source_surface(cr, pixels->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     image->smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_rectangle(cr, 0, 0, pixels->width(), pixels->height());
            cairo_fill(cr);
            cairo_destroy(cr);
            cairo_surface_flush(entry.raster->surface());
            entry.version = base->version();
            entry.maskVersion = image->smoothing();
            entry.a = local.a, entry.b = local.b, entry.c = local.c, entry.d = local.d;
            entry.fx = m0.tx, entry.fy = m0.ty;
            entry.relative = relative;
            e = &b.cache.store(reinterpret_cast<std::uintptr_t>(&node), RasterCache::Kind::Texture, std::move(entry),
                               b.frame);
        }
        op.source = e->raster;
        op.sourceX = ix + e->relative.x;
        op.sourceY = iy + e->relative.y;
        op.area = need.intersect(e->relative.moved(ix, iy));
        // Reads op, so it has to come before the move on the next line.
        b.drawn.push_back({&node, base, base->version(), local, op.alpha, image->smoothing(), op.area});
        b.ops.push_back(std::move(op));
        return;
    }
    if (const auto* container = dynamic_cast<const gpu::Container*>(&node))
        for (const auto& child : container->children())
            buildNode(b, *child, local, a);
}

}  // namespace

void GpuRenderer::build(const gpu::Stage& stage, const IntRect& frame, RasterCache& cache, std::uint64_t frameNumber,
                        std::vector<CompositeOp>& ops, std::vector<Drawn>& drawn) {
    const display::Rectangle& vp = stage.viewPort();
    // A viewport 960 wide over a stage 480 wide scales by 2; a stage without width keeps scale 1
    // rather than dividing by zero.
    double sx = stage.stageWidth() > 0 ? vp.width / stage.stageWidth() : 1;
    double sy = stage.stageHeight() > 0 ? vp.height / stage.stageHeight() : 1;
    // Only the clip is rounded; toScreen keeps the viewport's fractional offset.
    display::Rectangle rounded{std::round(vp.x), std::round(vp.y), std::round(vp.width), std::round(vp.height)};
    Build b{IntRect::covering(rounded).intersect(frame), cache, frameNumber, ops, drawn};
    if (b.clip.empty()) return;
    display::Matrix toScreen{sx, 0, 0, sy, vp.x, vp.y};
    for (const auto& child : stage.children())
        buildNode(b, *child, toScreen, 1.0);
}

}  // namespace platform::render
