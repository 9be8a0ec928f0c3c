#include "platform/render/Compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/render/BlendOver.h"

namespace platform::render {

namespace {

// What one thread composites into: pixman for rasters at full alpha, Cairo for fills and
// translucent steps, its context made when the first of those comes.
struct Target {
    cairo_surface_t* surface;
    pixman_image_t* pixels;
    int originX, originY;
    cairo_t* cr = nullptr;

    cairo_t* context() {
        if (!cr) {
            // Pixman may have drawn already: Cairo, taking a surface it cleared or made for still
            // clear, would put a step over it in place of what lies beneath.
            cairo_surface_flush(surface);
            cairo_surface_mark_dirty(surface);
            cr = cairo_create(surface);
            cairo_translate(cr, -originX, -originY);
        }
        return cr;
    }
};

std::size_t firstVisible(const std::vector<CompositeOp>& ops, const IntRect& clip) {
    for (std::size_t i = ops.size(); i-- > 0;)
        if (ops[i].opaque.contains(clip)) return i;
    return 0;
}

void run(Target& t, const std::vector<CompositeOp>& ops, const IntRect& clip, int slot) {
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
        const auto blended = [&](pixman_image_t* source, const IntRect& p) {
            return blendOver(source, p.x - op.sourceX, p.y - op.sourceY, t.pixels, p.x - t.originX, p.y - t.originY,
                             p.w, p.h, op.alpha);
        };
        if (op.source && op.alpha == 255 && t.pixels) {
            if (pixman_image_t* source = op.source->pixelsFor(slot)) {
                // Pixels without alpha are opaque: copied, as Cairo does.
                const bool opaque = pixman_image_get_format(source) == PIXMAN_x8r8g8b8;
                const auto put = [&](pixman_op_t how, const IntRect& p) {
                    if (how == PIXMAN_OP_OVER && blended(source, p)) return;
                    // Glibc's copy outruns pixman's on rows as long as a raster's.
                    if (how == PIXMAN_OP_SRC && copyPixels(source, p.x - op.sourceX, p.y - op.sourceY, t.pixels,
                                                           p.x - t.originX, p.y - t.originY, p.w, p.h))
                        return;
                    pixman_image_composite32(how, source, nullptr, t.pixels, p.x - op.sourceX, p.y - op.sourceY, 0, 0,
                                             p.x - t.originX, p.y - t.originY, p.w, p.h);
                };
                // Over its own opaque middle a step gives its pixels whatever lies beneath: they
                // are copied there, not blended.
                const IntRect solid = copy || opaque ? IntRect{} : op.opaque.intersect(r);
                for (const IntRect& p : parts) {
                    const IntRect in = p.intersect(solid);
                    if (in.area() < Compositor::HIDING_AREA) {
                        put(copy || opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, p);
                        continue;
                    }
                    put(PIXMAN_OP_SRC, in);
                    rest.clear();
                    p.subtract(in, rest);
                    for (const IntRect& around : rest)
                        put(PIXMAN_OP_OVER, around);
                }
                continue;
            }
        }
        // A translucent step is blended straight where it can be; Cairo draws the rest.
        if (op.source && op.alpha < 255 && !copy && t.pixels)
            if (pixman_image_t* source = op.source->pixelsFor(slot)) {
                rest.clear();
                for (const IntRect& p : parts)
                    if (!blended(source, p)) rest.push_back(p);
                parts.swap(rest);
                if (parts.empty()) continue;
            }
        cairo_t* cr = t.context();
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
    Target t{target, Raster::pixelsOf(target), originX, originY};
    for (const IntRect& clip : clips)
        run(t, ops, clip, slot);
    if (t.pixels) pixman_image_unref(t.pixels);
    if (t.cr) cairo_destroy(t.cr);
    cairo_surface_flush(target);
    // Pixman wrote behind Cairo's back: what Cairo keeps of the pixels (a snapshot taken when
    // the surface was a source) is out of date.
    cairo_surface_mark_dirty(target);
}

void Compositor::cutToShown(std::vector<CompositeOp>& ops) {
    // Put in place of what lies beneath, transparent pixels clear it; a small step is left as it is.
    const auto cuttable = [](const CompositeOp& op) { return op.source && !op.copy && op.area.area() >= CUT_AREA; };
    // Cut to their bounds in place; a step left empty stays, drawing nothing. Each step looks at
    // its raster once: a second look would count as one at a raster that stayed.
    std::vector<const std::vector<IntRect>*> split(ops.size());
    bool any = false;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        CompositeOp& op = ops[i];
        if (!cuttable(op)) continue;
        const std::vector<IntRect>& parts = op.source->shownParts();
        if (parts.size() > 1 && op.opaque.empty()) {
            split[i] = &parts;
            any = true;
            continue;
        }
        IntRect bounds;
        for (const IntRect& p : parts)
            bounds = bounds.unite(p);
        op.area = op.area.intersect(bounds.moved(op.sourceX, op.sourceY));
    }
    if (!any) return;
    std::vector<CompositeOp> cut;
    cut.reserve(ops.size() * 2);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        CompositeOp& op = ops[i];
        const std::vector<IntRect>* parts = split[i];
        if (!parts) {
            cut.push_back(std::move(op));
            continue;
        }
        for (const IntRect& p : *parts)
            if (IntRect area = op.area.intersect(p.moved(op.sourceX, op.sourceY)); !area.empty()) {
                cut.push_back(op);
                cut.back().area = area;
            }
    }
    ops.swap(cut);
}

std::vector<std::int64_t> Compositor::work(const std::vector<CompositeOp>& ops, const std::vector<IntRect>& clips) {
    std::vector<std::int64_t> pixels(clips.size());
    for (std::size_t c = 0; c < clips.size(); ++c)
        for (std::size_t i = firstVisible(ops, clips[c]); i < ops.size(); ++i)
            pixels[c] += ops[i].area.intersect(clips[c]).area();
    return pixels;
}

std::vector<std::vector<IntRect>> Compositor::shares(const std::vector<IntRect>& clips, int count,
                                                     const std::vector<std::int64_t>& costs) {
    std::vector<std::vector<IntRect>> out;
    // What a row of each clip costs.
    std::vector<std::int64_t> perRow(clips.size());
    std::int64_t total = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const IntRect& c = clips[i];
        if (c.empty()) continue;
        perRow[i] = costs.empty() ? c.w : std::max<std::int64_t>((costs[i] + c.h - 1) / c.h, 1);
        total += perRow[i] * c.h;
    }
    if (total == 0 || count < 1) return out;
    const std::int64_t share = (total + count - 1) / count;
    std::vector<IntRect> current;
    std::int64_t filled = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const IntRect& c = clips[i];
        if (c.empty()) continue;
        const std::int64_t row = perRow[i];
        for (int y = c.y; y < c.bottom();) {
            const std::int64_t left = std::int64_t(c.bottom() - y) * row, room = share - filled;
            int rows = c.bottom() - y;
            // What is left of a clip goes whole when it fits or is small.
            if (left > std::max(room, share / 2))
                rows = static_cast<int>(std::max<std::int64_t>((room + row - 1) / row, 1));
            current.push_back({c.x, y, c.w, rows});
            filled += std::int64_t(rows) * row;
            y += rows;
            if (filled >= share) {
                out.push_back(std::move(current));
                current.clear();
                filled = 0;
            }
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

int Compositor::compositeInBands(cairo_surface_t* frame, const std::vector<CompositeOp>& ops,
                                 const std::vector<IntRect>& clips, const std::vector<std::int64_t>& work,
                                 WorkerPool& pool) {
    cairo_surface_flush(frame);
    unsigned char* data = cairo_image_surface_get_data(frame);
    int width = cairo_image_surface_get_width(frame);
    int stride = cairo_image_surface_get_stride(frame);
    // A helper for every BAND_AREA pixels to put down, and SHARES_EACH shares of the clips for
    // each thread, as even in what they put down as in pixels: a clip under many layers is worth
    // more than a plain one. The clips do not overlap, so neither do the shares.
    const std::int64_t total = std::accumulate(work.begin(), work.end(), std::int64_t{0});
    // Fewer while the machine keeps the pool's helpers waiting; none, the caller's one share. The
    // pool is asked for all the work wants all the same: held back, it gives helpers back in time.
    const int wanted = static_cast<int>(std::min<std::int64_t>(pool.size(), total / BAND_AREA));
    const int helpers = std::min(pool.helpersWoken(), wanted);
    const auto parts = shares(clips, helpers > 0 ? (helpers + 1) * SHARES_EACH : 1, work);
    pool.run(static_cast<int>(parts.size()), wanted, [&](int index, int slot) {
        const std::vector<IntRect>& local = parts[index];
        int top = local.front().y, bottom = local.front().bottom();
        for (const IntRect& r : local)
            top = std::min(top, r.y), bottom = std::max(bottom, r.bottom());
        // A surface of its own over the share's rows.
        cairo_surface_t* target = cairo_image_surface_create_for_data(data + std::size_t(top) * stride,
                                                                      CAIRO_FORMAT_ARGB32, width, bottom - top, stride);
        composite(target, 0, top, ops, local, slot);
        cairo_surface_destroy(target);
    });
    cairo_surface_mark_dirty(frame);
    return wanted;
}

}  // namespace platform::render
