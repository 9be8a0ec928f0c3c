#include "platform/render/Compositor.h"

namespace platform::render {

namespace {

std::size_t firstVisible(const std::vector<CompositeOp>& ops, const IntRect& clip) {
    for (std::size_t i = ops.size(); i-- > 0;)
        if (ops[i].opaque.contains(clip)) return i;
    return 0;
}

void run(cairo_t* cr, const std::vector<CompositeOp>& ops, const IntRect& clip, int slot) {
    for (std::size_t i = firstVisible(ops, clip); i < ops.size(); ++i) {
        const CompositeOp& op = ops[i];
        IntRect r = op.area.intersect(clip);
        if (r.empty()) continue;
        cairo_set_operator(cr, op.copy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        if (!op.source) {
            std::uint32_t c = op.color;
            cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                  op.alpha / 255.0);
            cairo_fill(cr);
            continue;
        }
        cairo_set_source_surface(cr, op.source->surfaceFor(slot), op.sourceX, op.sourceY);
        if (op.alpha == 255) {
            cairo_fill(cr);
            continue;
        }
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, op.alpha / 255.0);
        cairo_restore(cr);
    }
}

}  // namespace

void Compositor::composite(cairo_surface_t* target, int originX, int originY, const std::vector<CompositeOp>& ops,
                           const std::vector<IntRect>& clips, int slot) {
    cairo_t* cr = cairo_create(target);
    cairo_translate(cr, -originX, -originY);
    for (const IntRect& clip : clips) run(cr, ops, clip, slot);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Compositor::compositeInBands(cairo_surface_t* frame, const std::vector<CompositeOp>& ops,
                                  const std::vector<IntRect>& clips, WorkerPool& pool) {
    cairo_surface_flush(frame);
    unsigned char* data = cairo_image_surface_get_data(frame);
    int width = cairo_image_surface_get_width(frame), height = cairo_image_surface_get_height(frame);
    int stride = cairo_image_surface_get_stride(frame);
    // A helper for every quarter million pixels to repaint, and two bands for each thread.
    std::int64_t area = 0;
    for (const IntRect& c : clips) area += c.area();
    int helpers = static_cast<int>(std::min<std::int64_t>(pool.size(), area / (256 * 1024)));
    int bands = (helpers + 1) * 2;
    int bandHeight = (height + bands - 1) / bands;
    pool.run(bands, helpers, [&](int index, int slot) {
        IntRect band{0, index * bandHeight, width, std::min(bandHeight, height - index * bandHeight)};
        if (band.empty()) return;
        std::vector<IntRect> local;
        for (const IntRect& c : clips)
            if (IntRect r = c.intersect(band); !r.empty()) local.push_back(r);
        if (local.empty()) return;
        // A surface of its own over the band's rows.
        cairo_surface_t* target = cairo_image_surface_create_for_data(data + std::size_t(band.y) * stride,
                                                                      CAIRO_FORMAT_ARGB32, width, band.h, stride);
        composite(target, 0, band.y, ops, local, slot);
        cairo_surface_destroy(target);
    });
    cairo_surface_mark_dirty(frame);
}

}  // namespace platform::render
