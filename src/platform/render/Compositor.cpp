#include "platform/render/Compositor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace platform::render {

namespace {

std::size_t firstVisible(const std::vector<CompositeOp>& ops, const IntRect& clip) {
    for (std::size_t i = ops.size(); i-- > 0;)
        if (ops[i].opaque.contains(clip)) return i;
    return 0;
}

void run(cairo_t* cr, const std::vector<CompositeOp>& ops, const IntRect& clip, int slot) {
    const std::size_t first = firstVisible(ops, clip);
    // Steps opaque over a large part of the clip hide what lies beneath them there: the steps
    // below are drawn around the topmost few of them only.
    std::vector<std::pair<std::size_t, IntRect>> hiders;
    for (std::size_t i = ops.size(); i-- > first + 1 && hiders.size() < Compositor::MAX_HIDERS;)
        if (IntRect o = ops[i].opaque.intersect(clip); o.area() >= Compositor::HIDING_AREA) hiders.push_back({i, o});
    std::vector<IntRect> parts, rest;
    for (std::size_t i = first; i < ops.size(); ++i) {
        const CompositeOp& op = ops[i];
        IntRect r = op.area.intersect(clip);
        if (r.empty()) continue;
        parts.assign(1, r);
        for (const auto& [above, hidden] : hiders) {
            if (above <= i || parts.size() > Compositor::MAX_PARTS) continue;
            rest.clear();
            for (const IntRect& p : parts)
                p.subtract(hidden, rest);
            parts.swap(rest);
        }
        if (parts.empty()) continue;
        // The lowest step drawn is opaque over all of the clip: its pixels are copied, as drawing
        // them over what lies beneath would give the same.
        const bool copy = op.copy || (i == first && op.alpha == 255 && op.opaque.contains(clip));
        cairo_set_operator(cr, copy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        for (const IntRect& p : parts)
            cairo_rectangle(cr, p.x, p.y, p.w, p.h);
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
    for (const IntRect& clip : clips)
        run(cr, ops, clip, slot);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

std::vector<std::pair<int, int>> Compositor::bands(const std::vector<IntRect>& clips, int count) {
    // The rows the clips cover, as runs of rows of one repainted width each.
    std::vector<int> edges;
    for (const IntRect& c : clips)
        if (!c.empty()) edges.push_back(c.y), edges.push_back(c.bottom());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> out;
    if (edges.size() < 2 || count < 1) return out;
    std::vector<std::int64_t> widths(edges.size() - 1, 0);
    std::int64_t total = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        for (const IntRect& c : clips)
            if (!c.empty() && c.y <= edges[i] && c.bottom() >= edges[i + 1]) widths[i] += c.w;
        total += widths[i] * (edges[i + 1] - edges[i]);
    }
    // A cut wherever the pixels above it reach the next share.
    int start = edges.front(), cuts = 1;
    std::int64_t above = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const std::int64_t w = widths[i];
        int y = edges[i];
        while (w > 0 && cuts < count) {
            const std::int64_t need = total * cuts / count - above;
            const std::int64_t rows = std::max<std::int64_t>((need + w - 1) / w, 0);
            if (y + rows > edges[i + 1]) break;
            y += static_cast<int>(rows);
            above += rows * w;
            if (y > start) out.push_back({start, y}), start = y;
            ++cuts;
        }
        above += w * (edges[i + 1] - y);
    }
    if (edges.back() > start) out.push_back({start, edges.back()});
    return out;
}

void Compositor::compositeInBands(cairo_surface_t* frame, const std::vector<CompositeOp>& ops,
                                  const std::vector<IntRect>& clips, WorkerPool& pool) {
    cairo_surface_flush(frame);
    unsigned char* data = cairo_image_surface_get_data(frame);
    int width = cairo_image_surface_get_width(frame);
    int stride = cairo_image_surface_get_stride(frame);
    // A helper for every BAND_AREA pixels to repaint, and two bands for each thread, cut so that
    // each band holds an even share of what is repainted.
    std::int64_t area = 0;
    for (const IntRect& c : clips)
        area += c.area();
    int helpers = static_cast<int>(std::min<std::int64_t>(pool.size(), area / BAND_AREA));
    const auto rows = bands(clips, (helpers + 1) * 2);
    pool.run(static_cast<int>(rows.size()), helpers, [&](int index, int slot) {
        IntRect band{0, rows[index].first, width, rows[index].second - rows[index].first};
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
