#include "platform/render/GpuRenderer.h"

#include "platform/gpu/Image.h"

namespace platform::render {

namespace {

void drawNode(cairo_t* cr, const gpu::Node& node, const display::Matrix& m, double alpha) {
    if (!node.visible() || node.alpha() <= 0) return;
    display::Matrix local = node.transformationMatrix().concat(m);
    double a = alpha * node.alpha();
    if (const auto* image = dynamic_cast<const gpu::Image*>(&node)) {
        const auto& tex = image->texture();
        const display::BitmapData* pixels = tex ? tex->base()->pixels() : nullptr;
        if (!pixels || !pixels->surface()) return;
        cairo_matrix_t cm{local.a, local.b, local.c, local.d, local.tx, local.ty};
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, pixels->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), image->smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, pixels->width(), pixels->height());
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, a);
        cairo_restore(cr);
        return;
    }
    if (const auto* container = dynamic_cast<const gpu::Container*>(&node))
        for (const auto& child : container->children()) drawNode(cr, *child, local, a);
}

}  // namespace

void GpuRenderer::draw(cairo_t* cr, const gpu::Stage& stage) {
    const display::Rectangle& vp = stage.viewPort();
    double sx = stage.stageWidth() > 0 ? vp.width / stage.stageWidth() : 1;
    double sy = stage.stageHeight() > 0 ? vp.height / stage.stageHeight() : 1;
    cairo_save(cr);
    cairo_rectangle(cr, vp.x, vp.y, vp.width, vp.height);
    cairo_clip(cr);
    display::Matrix toScreen{sx, 0, 0, sy, vp.x, vp.y};
    // The stage node's own transform is not applied, as on the GPU.
    for (const auto& child : stage.children()) drawNode(cr, *child, toScreen, 1.0);
    cairo_restore(cr);
}

}  // namespace platform::render
