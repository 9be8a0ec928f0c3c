#include "platform/render/OpListBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "platform/display/Bitmap.h"
#include "platform/display/ShownArea.h"
#include "platform/render/BlendOver.h"
#include "platform/render/Compositor.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/DisplayListRenderer.h"
#include "platform/render/DrawingOf.h"
#include "platform/render/SolidInside.h"

namespace platform::render {

using display::ColorTransform;
using display::DisplayObject;
using display::Matrix;
using display::Rectangle;

namespace {

std::uint8_t alphaByte(double a) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

// The matrix with only the sub-pixel part of its offset.
Matrix fractional(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
}

bool isWhole(double v) {
    return v == std::floor(v);
}

// Scales the pixels of `pixels` within `parts` by the coverage of `mask` (A8; pixel (x, y) is
// covered by the mask's (x + dx, y + dy)), as the destination-in operator does: a clip-free loop
// over whole pixels, where Cairo would build a clip mask for the parts and blend through it.
void keepCovered(cairo_surface_t* pixels, cairo_surface_t* mask, int dx, int dy, const std::vector<IntRect>& parts) {
    cairo_surface_flush(pixels);
    unsigned char* data = cairo_image_surface_get_data(pixels);
    const unsigned char* coverage = cairo_image_surface_get_data(mask);
    if (!data || !coverage) return;
    const int stride = cairo_image_surface_get_stride(pixels), maskStride = cairo_image_surface_get_stride(mask);
    for (const IntRect& r : parts)
        for (int y = r.y; y < r.bottom(); ++y)
            keepCoveredRow(reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride) + r.x,
                           coverage + std::size_t(y + dy) * maskStride + dx + r.x, r.w);
    cairo_surface_mark_dirty(pixels);
}

// The pixels `old` of the entry `e`, to draw over in place rather than allocate and clear anew,
// when they are of the size wanted and nothing else shows them; else new ones. `old` is the
// entry's own pointer: a copy made on the way would count as a second holder.
RasterPtr reusedRaster(const RasterCache::Entry& e, const RasterPtr& old, const IntRect& relative) {
    return !e.shared && old && old.use_count() == 1 && old->width() == relative.w && old->height() == relative.h
               ? old
               : std::make_shared<Raster>(relative.w, relative.h);
}

int filterReach(const DisplayObject& o) {
    int pad = 0;
    for (const auto& f : o.filters())
        pad += f->padding();
    return pad;
}

}  // namespace

bool OpListBuilder::meets(const IntRect& r, const Walk& walk) {
    for (const IntRect& a : walk.areas)
        if (a.intersects(r)) return true;
    return false;
}

bool OpListBuilder::covers(const IntRect& r, const Walk& walk) {
    for (const IntRect& a : walk.areas)
        if (r.contains(a)) return true;
    return false;
}

void OpListBuilder::build(const DisplayObject& root, const Matrix& toDevice, const IntRect& limit,
                          const std::vector<IntRect>& areas, std::vector<CompositeOp>& out,
                          const std::vector<IntRect>& seen) {
    globalToDevice_ = root.concatenatedMatrix().inverted().concat(toDevice);
    std::vector<IntRect> all = areas;
    all.insert(all.end(), seen.begin(), seen.end());
    Walk walk{all, areas, &out, limit, false, limit};
    visit(root, toDevice, 1.0, {}, limit, walk, true);
}

void OpListBuilder::visit(const DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct,
                          const IntRect& clip, Walk& walk, bool isRoot) {
    if (!isRoot && !meets(IntRect::covering(o.paintBounds(m)).intersect(clip), walk)) return;
    double effective = alpha;
    bool colour = !ct.isIdentity();
    if (colour && ct.isAlphaOnly()) {
        effective *= ct.alphaMultiplier;
        colour = false;
    }
    std::uint8_t a8 = alphaByte(effective);
    if (a8 == 0 && !colour) return;
    IntRect c = clip;
    const DisplayObject* mask = o.mask().get();
    bool clipped = false;
    if (mask) {
        // A rectangle on whole pixels is a plain clip; any other mask masks a group.
        if (auto r = DisplayListRenderer::rectangularMask(*mask, globalToDevice_)) {
            IntRect whole = IntRect::covering(*r);
            if (whole.toRectangle() == *r) {
                c = c.intersect(whole);
                mask = nullptr;
                clipped = !isRoot;
                if (c.empty()) return;
            }
        }
    }
    auto note = [&](std::size_t begin, bool plainly) {
        if (clipped) clipped_.push_back({&o, o.serial(), m, c, begin, walk.out->size(), plainly && !walk.inGroup});
    };
    bool filtered = !o.filters().empty();
    if (colour || mask || filtered || effective < 1) {
        if (!colour && !mask && !filtered && o.renderChildren().empty())
            content(o, m, a8, c, walk);
        else if (!mask || colour || filtered || a8 != 255 || !straightInside(o, m, c, *mask, walk))
            group(o, m, a8, c, colour ? &ct : nullptr, mask, walk);
        note(0, false);
        return;
    }
    if (!o.renderChildren().empty() && !isRoot) {
        if (o.cacheAsBitmap()) {
            group(o, m, 255, c, nullptr, nullptr, walk);
            note(0, false);
            return;
        }
        // Containers settled for a while, or the lower part of them, become one raster, at the
        // outermost level only.
        SettledContainers::Still still;
        if (!walk.inGroup && (keptAs_ || settled_)) {
            // Worked out once, and only for a container too few children may leave out.
            std::optional<bool> known;
            const auto large = [&] {
                if (!known) known = IntRect::covering(o.paintBounds(m)).area() > LOOK_AREA;
                return *known;
            };
            // One that kept a part and now has too few children is told so too: it is drawn anew.
            const std::size_t count = o.renderChildren().size();
            const bool enough =
                count >= SettledContainers::MIN_CHILDREN || (count >= SettledContainers::MIN_LARGE_CHILDREN && large());
            if (keptAs_) {
                if (enough) still = keptAs_->lastTold(o);
            } else if (enough || settled_->keeps(o)) {
                still = settled_->still(o, m, frame_, large());
            }
        }
        if (still.unsettled) cache_.drop(o.serial(), RasterCache::Kind::Group);
        if (still.regrouped)
            if (const IntRect area = IntRect::covering(o.paintBounds(m)).intersect(c); !area.empty())
                regrouped_.push_back(area);
        if (still.children > 0) {
            settledGroup(o, m, c, still, walk);
            note(0, false);
            return;
        }
    }
    const std::size_t begin = walk.out->size();
    plain(o, m, c, walk);
    note(begin, true);
}

void OpListBuilder::plain(const DisplayObject& o, const Matrix& m, const IntRect& clip, Walk& walk,
                          std::size_t children) {
    content(o, m, 255, clip, walk);
    visitChildren(o, m, clip, walk, 0, children);
}

void OpListBuilder::visitChildren(const DisplayObject& o, const Matrix& m, const IntRect& clip, Walk& walk,
                                  std::size_t from, std::size_t to) {
    const auto& children = o.renderChildren();
    for (std::size_t i = from; i < std::min(to, children.size()); ++i) {
        const auto& child = children[i];
        if (!child || !child->visible() || child->isMask()) continue;
        visit(*child, child->matrix().concat(m), child->alpha(), child->colorTransform(), clip, walk, false);
    }
}

void OpListBuilder::settledGroup(const DisplayObject& o, const Matrix& m, const IntRect& clip,
                                 const SettledContainers::Still& still, Walk& walk) {
    const auto& children = o.renderChildren();
    // All of the container covers what it paints, as any group does; its lower part what the
    // drawings there paint, measured the same way.
    Rectangle bounds;
    if (still.children == children.size()) {
        bounds = o.paintBounds(m);
    } else {
        if (Rectangle own = o.paintedContentBounds(); !own.isEmpty()) bounds = m.transformRect(own);
        for (std::size_t i = 0; i < still.children; ++i)
            if (children[i]) bounds = bounds.unite(children[i]->paintBounds(children[i]->matrix().concat(m)));
        if (!bounds.isEmpty()) bounds = display::ShownArea::wholePixels(bounds).inflated(1, 1);
    }
    const IntRect area = IntRect::covering(bounds).intersect(clip);
    if (!area.empty() && meets(area, walk)) {
        const int ix = RasterCache::whole(m.tx), iy = RasterCache::whole(m.ty);
        const IntRect relative = area.moved(-ix, -iy);
        auto* e = cache_.peek(o.serial(), RasterCache::Kind::Group, frame_);
        // The stamp tells the part as it was drawn; only the place is checked here.
        const bool same = e && e->version == still.stamp && e->relative == relative && e->a == m.a && e->b == m.b &&
                          e->c == m.c && e->d == m.d && RasterCache::sameFraction(e->fx, m.tx) &&
                          RasterCache::sameFraction(e->fy, m.ty) && !e->content && e->left.empty() &&
                          e->maskVersion == 0;
        if (!same) {
            RasterCache::Entry entry;
            entry.raster = e ? reusedRaster(*e, e->raster, relative) : std::make_shared<Raster>(relative.w, relative.h);
            entry.version = still.stamp;
            entry.a = m.a, entry.b = m.b, entry.c = m.c, entry.d = m.d;
            entry.fx = m.tx - ix, entry.fy = m.ty - iy;
            entry.relative = relative;
            e = &cache_.store(o.serial(), RasterCache::Kind::Group, std::move(entry), frame_);
            redrawGroup(o, m, area, 0, {area}, nullptr, nullptr, *e, area, still.children);
            ++rastersDrawn_;
        }
        op(*e, area, area, 255, walk);
    }
    visitChildren(o, m, clip, walk, still.children, children.size());
}

void OpListBuilder::content(const DisplayObject& o, const Matrix& m, std::uint8_t alpha, const IntRect& clip,
                            Walk& walk) {
    Rectangle own = o.paintedContentBounds();
    if (own.isEmpty()) return;
    // One pixel more for antialiased edges and hairlines.
    IntRect need = IntRect::covering(m.transformRect(own));
    need = IntRect{need.x - 1, need.y - 1, need.w + 2, need.h + 2}.intersect(clip);
    if (!meets(need, walk)) return;
    CompositeOp op;
    op.alpha = alpha;
    op.area = need;

    // A bitmap on whole pixels at its own size is shown straight from its pixels.
    const auto* bitmap = dynamic_cast<const display::Bitmap*>(&o);
    if (bitmap && bitmap->bitmapData() && bitmap->bitmapData()->surface() && m.a == 1 && m.b == 0 && m.c == 0 &&
        m.d == 1 && isWhole(m.tx) && isWhole(m.ty)) {
        const auto& data = bitmap->bitmapData();
        auto* e = cache_.find(o.serial(), RasterCache::Kind::Content, o.contentVersion(), 0, Matrix{}, frame_);
        if (!e || e->raster->surface() != data->surface()) {
            RasterCache::Entry entry;
            entry.raster = std::make_shared<Raster>(data->surface());
            entry.version = o.contentVersion();
            entry.a = entry.d = 1;
            e = &cache_.store(o.serial(), RasterCache::Kind::Content, std::move(entry), frame_);
        }
        cairo_surface_flush(data->surface());
        op.source = e->raster;
        op.sourceX = static_cast<int>(m.tx);
        op.sourceY = static_cast<int>(m.ty);
        // Its pixels and no more: the margin kept for antialiased edges lies outside them, where
        // a copy would put transparent black in place of what shows around the bitmap.
        op.area = IntRect{op.sourceX, op.sourceY, data->width(), data->height()}.intersect(clip);
        if (op.area.empty()) return;
        op.copy = !data->transparent() && alpha == 255;
        if (op.copy) op.opaque = op.area;
        walk.out->push_back(std::move(op));
        return;
    }

    // A solid rectangle on whole pixels is a fill: nothing to rasterize, and opaque it hides what
    // lies beneath.
    if (m.b == 0 && m.c == 0)
        if (const auto* g = drawingOf(o))
            if (auto solid = g->asSolidRectangle()) {
                Rectangle dr = m.transformRect(solid->rect);
                IntRect whole = IntRect::covering(dr);
                if (whole.toRectangle() == dr) {
                    op.area = whole.intersect(clip);
                    if (op.area.empty()) return;
                    op.color = solid->color;
                    op.alpha = alphaByte(solid->alpha * alpha / 255.0);
                    op.copy = op.alpha == 255;
                    if (op.copy) op.opaque = op.area;
                    if (op.alpha > 0) walk.out->push_back(std::move(op));
                    return;
                }
            }

    int ix = RasterCache::whole(m.tx), iy = RasterCache::whole(m.ty);
    Matrix m0 = fractional(m);
    IntRect drawn = IntRect::covering(m0.transformRect(own));
    drawn = IntRect{drawn.x - 1, drawn.y - 1, drawn.w + 2, drawn.h + 2};
    IntRect relative = drawn.intersect(walk.limit.moved(-ix, -iy));
    // A small drawing that a window cuts is kept whole: sliding under the window's edge (a figure
    // on a turning strip) it stays one raster, not another one drawn at every step.
    if (relative != drawn && drawn.area() <= LOOK_AREA) relative = drawn.intersect(walk.whole.moved(-ix, -iy));
    IntRect wanted = need.moved(-ix, -iy);
    auto* e = cache_.find(o.serial(), RasterCache::Kind::Content, o.contentVersion(), 0, m, frame_);
    // A raster cut off at an edge is rasterized a shade differently from one cut elsewhere or not
    // at all: it is kept only while it is cut in the same place.
    if (!e || !e->relative.contains(wanted) || e->relative != relative) {
        if (relative.empty()) return;
        RasterCache::Entry entry;
        // Objects drawn alike (a cell's daubs, a card's cells) share one raster.
        const display::Graphics* look = drawingOf(o);
        if (look && !look->shareable()) look = nullptr;
        if (look) entry.raster = cache_.findLook(*look, m, relative, antialias_, frame_);
        if (!entry.raster) {
            entry.raster = std::make_shared<Raster>(relative.w, relative.h);
            cairo_t* cr = cairo_create(entry.raster->surface());
            if (!antialias_) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_matrix_t cm{m0.a, m0.b, m0.c, m0.d, m0.tx - relative.x, m0.ty - relative.y};
            cairo_set_matrix(cr, &cm);
            o.drawContent(cr, false);
            cairo_destroy(cr);
            cairo_surface_flush(entry.raster->surface());
            if (look) cache_.addLook(*look, m, relative, antialias_, entry.raster, frame_);
            ++rastersDrawn_;
        }
        entry.version = o.contentVersion();
        entry.a = m.a, entry.b = m.b, entry.c = m.c, entry.d = m.d, entry.fx = m0.tx, entry.fy = m0.ty;
        entry.relative = relative;
        e = &cache_.store(o.serial(), RasterCache::Kind::Content, std::move(entry), frame_);
    }
    op.source = e->raster;
    op.sourceX = ix + e->relative.x;
    op.sourceY = iy + e->relative.y;
    op.area = need.intersect(e->relative.moved(ix, iy));
    // Its opaque middle hides what lies beneath (a cell under its number, a ball under its label).
    // Worth finding only where it may cover a whole area being repainted.
    if (alpha == 255 && covers(op.area, walk))
        op.opaque = e->raster->opaqueInside().moved(op.sourceX, op.sourceY).intersect(op.area);
    walk.out->push_back(std::move(op));
}

void OpListBuilder::redrawGroup(const DisplayObject& o, const Matrix& m, const IntRect& area, int pad,
                                const std::vector<IntRect>& redo, const ColorTransform* colour,
                                const DisplayObject* mask, RasterCache::Entry& e, const IntRect& whole,
                                std::size_t children) {
    // Effects reach `pad` pixels: redoing them over a rectangle needs the drawing that far around it.
    const auto around = [&](const IntRect& r) {
        return IntRect{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad}.intersect(area);
    };
    // Where those overlap they are drawn once: translucent steps composited twice would darken.
    DirtyRegion merged(area);
    for (const IntRect& r : redo)
        merged.add(around(r));
    const std::vector<IntRect>& input = merged.rects();
    Raster& drawn = e.content ? *e.content : *e.raster;
    e.raster->redrawn();
    std::vector<CompositeOp> inner;
    Walk sub{input, input, &inner, area, true, whole};
    plain(o, m, area, sub, children);
    cairo_t* cr = cairo_create(drawn.surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const IntRect& r : input)
        cairo_rectangle(cr, r.x - area.x, r.y - area.y, r.w, r.h);
    cairo_fill(cr);
    cairo_destroy(cr);
    Compositor::composite(drawn.surface(), area.x, area.y, inner, input, 0);
    if (e.content) {
        for (const IntRect& out : redo) {
            const IntRect in = around(out);
            cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, in.w, in.h);
            cr = cairo_create(part);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, drawn.surface(), area.x - in.x, area.y - in.y);
            cairo_paint(cr);
            cairo_destroy(cr);
            DisplayListRenderer::applyEffects(part, o, colour ? *colour : ColorTransform{}, colour);
            cr = cairo_create(e.raster->surface());
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, part, in.x - area.x, in.y - area.y);
            cairo_rectangle(cr, out.x - area.x, out.y - area.y, out.w, out.h);
            cairo_fill(cr);
            cairo_destroy(cr);
            cairo_surface_destroy(part);
        }
    }
    if (mask) {
        const Matrix device = mask->concatenatedMatrix().concat(globalToDevice_);
        auto& kept = e.maskPixels;
        // A window's is drawn over all it lets show, not only over what the group covers now: a
        // figure moving behind a window that stands still keeps it. Any other mask's is drawn
        // for the group's area alone, where its edges come out as they always have.
        const bool window = DisplayListRenderer::rectangularMask(*mask, globalToDevice_).has_value();
        if (!kept.surface || kept.version != mask->treeVersion() || !(kept.device == device) ||
            (window ? !kept.area.contains(area) : kept.area != area)) {
            IntRect over = area;
            if (window) {
                over = IntRect::covering(globalToDevice_.transformRect(display::ShownArea::ofMask(*mask)))
                           .intersect(whole);
                if (!over.contains(area)) over = area;
            }
            cairo_surface_t* maskPixels = cairo_image_surface_create(CAIRO_FORMAT_A8, over.w, over.h);
            // The mask sets its own matrices: the surface's device offset moves it into place.
            cairo_surface_set_device_offset(maskPixels, -over.x, -over.y);
            cr = cairo_create(maskPixels);
            DisplayListRenderer::drawPlain(cr, *mask, device, false);
            cairo_destroy(cr);
            cairo_surface_set_device_offset(maskPixels, 0, 0);
            cairo_surface_flush(maskPixels);
            const unsigned char* coverage = cairo_image_surface_get_data(maskPixels);
            const int stride = cairo_image_surface_get_stride(maskPixels);
            const IntRect full = solidInside(
                over.w, over.h,
                [&](int x, int y) { return coverage[std::size_t(y) * stride + std::size_t(x)] == 0xFF; },
                [&](int y, int x0, int x1) {
                    unsigned char all = 0xFF;
                    for (int x = x0; x <= x1; ++x)
                        all &= coverage[std::size_t(y) * stride + std::size_t(x)];
                    return all == 0xFF;
                });
            kept = {std::shared_ptr<cairo_surface_t>(maskPixels, cairo_surface_destroy), mask->treeVersion(), device,
                    over, full};
        }
        // Pixels the mask covers fully stay as they are: a window's inside is not touched.
        const int dx = area.x - kept.area.x, dy = area.y - kept.area.y;
        std::vector<IntRect> edge;
        IntRect{0, 0, area.w, area.h}.subtract(kept.full.moved(-dx, -dy), edge);
        if (!edge.empty()) keepCovered(e.raster->surface(), kept.surface.get(), dx, dy, edge);
    }
    cairo_surface_flush(e.raster->surface());
}

bool OpListBuilder::straightInside(const DisplayObject& o, const Matrix& m, const IntRect& clip,
                                   const DisplayObject& mask, Walk& walk) {
    if (walk.inGroup || !DisplayListRenderer::rectangularMask(mask, globalToDevice_)) return false;
    // Where the mask covers fully is known once its coverage has been drawn over this area.
    const IntRect area = IntRect::covering(o.paintBounds(m)).intersect(clip);
    const auto* e = cache_.peek(o.serial(), RasterCache::Kind::Group, frame_);
    if (area.empty() || !e) return false;
    const auto& kept = e->maskPixels;
    if (!kept.surface || kept.version != mask.treeVersion() || !kept.area.contains(area) ||
        !(kept.device == mask.concatenatedMatrix().concat(globalToDevice_)))
        return false;
    const IntRect inside = kept.full.moved(kept.area.x, kept.area.y).intersect(area);
    if (inside.empty()) return false;
    // The children are walked as the group walks them, so that their rasters are the ones it
    // would composite, and their steps are cut to the inside.
    const std::size_t begin = walk.out->size(), notes = clipped_.size();
    Walk sub{walk.areas, walk.repaint, walk.out, area, true, walk.whole};
    plain(o, m, area, sub);
    std::vector<CompositeOp>& out = *walk.out;
    std::size_t shown = begin;
    for (std::size_t i = begin; i < out.size(); ++i) {
        out[i].area = out[i].area.intersect(inside);
        out[i].opaque = out[i].opaque.intersect(inside);
        if (!out[i].area.empty()) out[shown++] = std::move(out[i]);
    }
    out.resize(shown);
    // Steps one over another are composited in the group first: straight, they would round
    // otherwise. A colour fill is left to the group as well.
    bool apart = out.size() - begin <= MAX_STRAIGHT;
    for (std::size_t i = begin; apart && i < out.size(); ++i) {
        apart = out[i].source != nullptr;
        for (std::size_t j = i + 1; apart && j < out.size(); ++j)
            apart = !out[i].area.intersects(out[j].area);
    }
    if (!apart) {
        out.resize(begin);
        clipped_.resize(notes);
        return false;
    }
    group(o, m, 255, clip, nullptr, &mask, walk, inside);
    return true;
}

void OpListBuilder::group(const DisplayObject& o, const Matrix& m, std::uint8_t alpha, const IntRect& clip,
                          const ColorTransform* colour, const DisplayObject* mask, Walk& walk, const IntRect& hole) {
    int ix = RasterCache::whole(m.tx), iy = RasterCache::whole(m.ty);
    int pad = filterReach(o);
    // The group covers what the object may paint (its filters' reach included), within the clip.
    IntRect area = IntRect::covering(o.paintBounds(m)).intersect(clip);
    IntRect relative = area.moved(-ix, -iy);
    if (area.empty() || !meets(area, walk)) return;
    // A mask lies where it lies, not relative to the group: its place relative to the group is
    // kept with the raster.
    std::uint64_t maskVersion = mask ? mask->treeVersion() : 0;
    Matrix maskPlace = mask ? mask->concatenatedMatrix().concat(globalToDevice_).translated(-ix, -iy) : Matrix{};
    bool effects = colour || !o.filters().empty();
    const IntRect left = hole.empty() ? IntRect{} : hole.moved(-ix, -iy);
    auto* e = cache_.peek(o.serial(), RasterCache::Kind::Group, frame_);
    bool same = e && e->maskVersion == maskVersion && e->mask == maskPlace && e->relative == relative && e->a == m.a &&
                e->b == m.b && e->c == m.c && e->d == m.d && RasterCache::sameFraction(e->fx, m.tx) &&
                RasterCache::sameFraction(e->fy, m.ty) && (e->content != nullptr) == effects && e->left == left;
    // A group whose look can be told is drawn whole, the same way wherever it lies, and never drawn
    // over in place: others may show its raster.
    const bool stale = !same || e->version != o.treeVersion();
    // Nor is the raster of a settled container's part: it holds only part of the tree.
    if (stale && e && (e->shared || SettledContainers::isStamp(e->version))) same = false;
    if (stale && !mask && relative.area() <= LOOK_AREA)
        if (auto look = GroupLook::of(o, m, relative, colour, antialias_)) {
            sharedGroup(o, m, relative, pad, *look, colour, effects);
            e = cache_.peek(o.serial(), RasterCache::Kind::Group, frame_);
            op(*e, area, area, alpha, walk);
            return;
        }
    // What the group itself draws and shows: all of its area but the hole.
    std::vector<IntRect> drawn;
    area.subtract(hole, drawn);
    std::vector<IntRect> redo;
    if (!same) {
        // Drawn whole again.
        const auto fresh = [&] { return std::make_shared<Raster>(relative.w, relative.h); };
        RasterCache::Entry entry;
        entry.raster = e ? reusedRaster(*e, e->raster, relative) : fresh();
        if (effects) entry.content = e ? reusedRaster(*e, e->content, relative) : fresh();
        entry.maskVersion = maskVersion;
        entry.mask = maskPlace;
        if (e) entry.maskPixels = e->maskPixels;
        entry.a = m.a, entry.b = m.b, entry.c = m.c, entry.d = m.d;
        entry.fx = m.tx - ix, entry.fy = m.ty - iy;
        entry.relative = relative;
        entry.left = left;
        e = &cache_.store(o.serial(), RasterCache::Kind::Group, std::move(entry), frame_);
        redo = drawn;
    } else if (e->version != o.treeVersion()) {
        // What changed inside lies within the areas being repainted: only they are drawn again. A
        // mask is drawn whole.
        if (mask) {
            redo = drawn;
        } else {
            for (const IntRect& a : walk.repaint)
                if (IntRect r = a.intersect(area); !r.empty()) redo.push_back(r);
        }
    }
    e->version = o.treeVersion();
    if (!redo.empty()) {
        redrawGroup(o, m, area, pad, redo, colour, mask, *e, mask ? walk.whole : area);
        ++rastersDrawn_;
    }
    for (const IntRect& part : drawn)
        op(*e, area, part, alpha, walk);
}

void OpListBuilder::sharedGroup(const DisplayObject& o, const Matrix& m, const IntRect& relative, int pad,
                                const GroupLook& look, const ColorTransform* colour, bool effects) {
    RasterCache::Entry entry;
    entry.a = m.a, entry.b = m.b, entry.c = m.c, entry.d = m.d;
    entry.fx = m.tx - RasterCache::whole(m.tx), entry.fy = m.ty - RasterCache::whole(m.ty);
    entry.relative = relative;
    entry.version = o.treeVersion();
    entry.shared = true;
    std::tie(entry.raster, entry.content) = cache_.findGroupLook(look, frame_);
    if (entry.raster) {
        cache_.store(o.serial(), RasterCache::Kind::Group, std::move(entry), frame_);
        return;
    }
    entry.raster = std::make_shared<Raster>(relative.w, relative.h);
    if (effects) entry.content = std::make_shared<Raster>(relative.w, relative.h);
    RasterCache::Entry& e = cache_.store(o.serial(), RasterCache::Kind::Group, std::move(entry), frame_);
    // Drawn where it lies relative to its whole-pixel offset, as every group of this look is.
    redrawGroup(o, look.placed(), relative, pad, {relative}, colour, nullptr, e, relative);
    ++rastersDrawn_;
    cache_.addGroupLook(look, e.raster, e.content, frame_);
    // The walk left the bounds of the tree inside in that place; the damage it notes needs them
    // on the device.
    for (const auto& child : o.renderChildren())
        if (child) child->paintBounds(child->matrix().concat(m));
}

void OpListBuilder::op(const RasterCache::Entry& e, const IntRect& area, const IntRect& shown, std::uint8_t alpha,
                       Walk& walk) {
    CompositeOp op;
    op.source = e.raster;
    op.sourceX = area.x;
    op.sourceY = area.y;
    op.area = shown;
    op.alpha = alpha;
    walk.out->push_back(std::move(op));
}

}  // namespace platform::render
