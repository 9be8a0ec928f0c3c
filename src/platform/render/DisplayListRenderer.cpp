/*
 * Walks a display tree from the back to the front. drawObject turns a plain rectangular mask into
 * a clip, drawUnmasked decides whether the object needs a group of its own, and drawPlain draws
 * content and then children, which go back through drawObject. Matrices are handed down complete
 * and set afresh for each object, while clips nest through cairo_save and cairo_restore. Masks are
 * placed from their own position in the tree, so Pass carries the map from global space to the
 * target. drawBitmap stands apart from the walk and shares only the matrix and colour helpers.
 */
#include "platform/render/DisplayListRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapFilter.h"
#include "platform/display/Pixels.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace platform::render {

using display::ColorTransform;
using display::DisplayObject;
using display::Matrix;
using display::Rectangle;

namespace {

struct Pass {
    cairo_t* cr;
    Matrix globalToDevice;  // the drawn tree's top space onto the target
    bool smoothing;
};

// Replaces the current matrix instead of multiplying onto it, so callers pass the whole way from
// local space to the target and need not undo what a sibling set.
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// Offsets and multipliers apply to straight colour, so each pixel is unpremultiplied, changed,
// clamped and premultiplied again. A straight red of 200 with multiplier 0.5 and offset 10 becomes
// 110.
void applyColorTransform(display::PixelBuffer& px, const ColorTransform& ct) {
    // Written as !(v > 0) so that NaN also gives 0 and never reaches the cast, which would be
    // undefined for it. The rest rounds to nearest: 109.5 gives 110.
    auto ch = [](double v) { return !(v > 0) ? 0u : v >= 255 ? 255u : static_cast<std::uint32_t>(v + 0.5); };
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            std::uint32_t& p = px.at(x, y);
            // Without a positive alpha offset a clear pixel ends with alpha 0 whatever its colour
            // offsets, so the work is skipped.
            if (p == 0 && ct.alphaOffset <= 0) continue;
            std::uint32_t c = display::Pixels::unpremultiply(p);
            std::uint32_t a = ch((c >> 24) * ct.alphaMultiplier + ct.alphaOffset);
            std::uint32_t r = ch(((c >> 16) & 0xFF) * ct.redMultiplier + ct.redOffset);
            std::uint32_t g = ch(((c >> 8) & 0xFF) * ct.greenMultiplier + ct.greenOffset);
            std::uint32_t b = ch((c & 0xFF) * ct.blueMultiplier + ct.blueOffset);
            p = display::Pixels::premultiply((a << 24) | (r << 16) | (g << 8) | b);
        }
}

// Declared ahead because the three functions recurse: drawPlain draws children by drawObject,
// which returns to it through drawUnmasked.
void drawObject(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct);
void drawUnmasked(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct,
                  bool withMask);

// Visibility and the mask role are tested on the children only, not on `o` itself. That is what
// lets drawUnmasked use this to draw a mask, which the walk otherwise passes over.
void drawPlain(Pass& pass, const DisplayObject& o, const Matrix& m) {
    setMatrix(pass.cr, m);
    o.drawContent(pass.cr, pass.smoothing);
    for (const auto& child : o.renderChildren()) {
        if (!child || !child->visible() || child->isMask()) continue;
        drawObject(pass, *child, child->matrix().concat(m), child->alpha(), child->colorTransform());
    }
}

// The device rectangle a group for `o` needs: its bounds grown by the filters' reach, within the clip.
Rectangle groupArea(cairo_t* cr, const DisplayObject& o, const Matrix& m) {
    Rectangle r = o.boundsUnder(m);
    int pad = 0;
    for (const auto& f : o.filters())
        pad += f->padding();
    // The paddings add up because each filter works on the output of the one before. They are
    // added after the transform, so they count device pixels.
    r = r.inflated(pad, pad);
    // Clip extents come back in user space, so the matrix must be the identity to compare them
    // with device bounds. It is left that way, and drawUnmasked relies on it for its own
    // rectangle.
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    r = r.intersection({x1, y1, x2 - x1, y2 - y1});
    if (r.isEmpty()) return r;
    double l = std::floor(r.x), t = std::floor(r.y);
    // Grown outward to whole pixels, so that the clip has no antialiased edge: x 10.3 to 15.5
    // becomes 10 with width 6.
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

void drawObject(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct) {
    if (o.mask()) {
        if (auto clip = DisplayListRenderer::rectangularMask(*o.mask(), pass.globalToDevice)) {
            cairo_save(pass.cr);
            cairo_identity_matrix(pass.cr);
            cairo_rectangle(pass.cr, clip->x, clip->y, clip->width, clip->height);
            cairo_clip(pass.cr);
            // The clip already does the mask's work, so the mask is not drawn again as a group.
            drawUnmasked(pass, o, m, alpha, ct, false);
            cairo_restore(pass.cr);
            return;
        }
    }
    drawUnmasked(pass, o, m, alpha, ct, true);
}

// Applies the mask too when `withMask` is set. The order is content, filters, colour transform,
// mask, then alpha.
void drawUnmasked(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct,
                  bool withMask) {
    double effectiveAlpha = alpha;
    bool colour = !ct.isIdentity();
    // An alpha multiplier is folded into the object's alpha, which spares the pass over the
    // pixels: alpha 0.5 with multiplier 0.5 paints at 0.25.
    if (colour && ct.isAlphaOnly()) {
        effectiveAlpha *= ct.alphaMultiplier;
        colour = false;
    }
    if (effectiveAlpha <= 0 && !colour) return;
    const display::DisplayObjectPtr* mask = withMask && o.mask() ? &o.mask() : nullptr;
    // Alpha below 1 needs a group as well: applied to each child by itself, it would let
    // overlapping children show through one another.
    bool isolate = colour || mask || !o.filters().empty() || effectiveAlpha < 1;
    if (!isolate) {
        drawPlain(pass, o, m);
        return;
    }
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    // Measured and clipped before the group is pushed, since Cairo sizes a group by the current
    // clip. This keeps the pixels that filters and colour transforms go over few.
    Rectangle area = groupArea(cr, o, m);
    if (area.isEmpty()) {
        cairo_restore(cr);
        return;
    }
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
    drawPlain(pass, o, m);
    // Runs while the group is still the target, and before the mask, so that what a filter spreads
    // outward is cut by the mask as well.
    if (colour || !o.filters().empty()) DisplayListRenderer::applyEffects(cairo_get_group_target(cr), o, ct, colour);
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_identity_matrix(cr);
    if (mask) {
        // Only the mask's coverage counts, so its group holds alpha alone. Its own alpha, filters
        // and colour transform are left out by drawPlain.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        drawPlain(pass, **mask, (*mask)->concatenatedMatrix().concat(pass.globalToDevice));
        cairo_pattern_t* maskPattern = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        // cairo_mask takes no alpha of its own, so the masked content goes into one more group
        // that the final paint can fade as a whole.
        cairo_push_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, maskPattern);
        cairo_pop_group_to_source(cr);
        cairo_pattern_destroy(maskPattern);
    } else {
        cairo_set_source(cr, content);
    }
    cairo_paint_with_alpha(cr, std::clamp(effectiveAlpha, 0.0, 1.0));
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

}  // namespace

// The inverse takes global space back to the object's local space, and `matrix` takes that to the
// target. For an object at global x 100 drawn with an offset of 10, global x 130 becomes 30 and
// then 40.
void DisplayListRenderer::drawPlain(cairo_t* cr, const DisplayObject& object, const Matrix& matrix, bool smoothing) {
    Pass pass{cr, object.concatenatedMatrix().inverted().concat(matrix), smoothing};
    cairo_save(cr);
    // Qualified because the member of the same name hides the function above.
    render::drawPlain(pass, object, matrix);
    cairo_restore(cr);
}

void DisplayListRenderer::applyEffects(cairo_surface_t* surface, const DisplayObject& o, const ColorTransform& ct,
                                       bool colour) {
    // Only image surfaces have pixels in memory to work on; a group on another kind of target is
    // left as drawn.
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_surface_flush(surface);
    display::PixelBuffer px{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                            cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                            cairo_image_surface_get_stride(surface) / 4};
    if (!px.data) return;
    for (const auto& f : o.filters())
        f->apply(px);
    if (colour) applyColorTransform(px, ct);
    cairo_surface_mark_dirty(surface);
}

// A mask that is one opaque rectangle, axis-aligned on the target, works as a plain clip.
std::optional<Rectangle> DisplayListRenderer::rectangularMask(const DisplayObject& mask, const Matrix& globalToDevice) {
    if (!mask.renderChildren().empty()) return std::nullopt;
    const display::Graphics* g = nullptr;
    if (const auto* shape = dynamic_cast<const display::Shape*>(&mask)) g = &shape->graphics();
    if (const auto* sprite = dynamic_cast<const display::Sprite*>(&mask)) g = &sprite->graphics();
    if (!g) return std::nullopt;
    auto rect = g->asOpaqueRectangle();
    Matrix m = mask.concatenatedMatrix().concat(globalToDevice);
    // Only scaling and moving pass. Even a quarter turn, which keeps the sides straight, has b and
    // c set and goes the slower way through a mask group.
    if (!rect || m.b != 0 || m.c != 0) return std::nullopt;
    return m.transformRect(*rect);
}

void DisplayListRenderer::drawTree(cairo_t* cr, const DisplayObject& root, const Matrix& matrix,
                                   const ColorTransform& colorTransform, bool smoothing) {
    Pass pass{cr, root.concatenatedMatrix().inverted().concat(matrix), smoothing};
    cairo_save(cr);
    drawObject(pass, root, matrix, 1.0, colorTransform);
    cairo_restore(cr);
}

void DisplayListRenderer::drawBitmap(cairo_t* cr, const display::BitmapData& bitmap, const Matrix& matrix,
                                     const ColorTransform& colorTransform, bool smoothing) {
    if (!bitmap.surface()) return;
    cairo_save(cr);
    bool colour = !colorTransform.isIdentity() && !colorTransform.isAlphaOnly();
    if (colour) cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
    setMatrix(cr, matrix);
    cairo_set_source_surface(cr, bitmap.surface(), 0, 0);
    // The filter belongs to the source pattern, so it can only be set after
    // cairo_set_source_surface has made that pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, bitmap.width(), bitmap.height());
    // cairo_fill has no alpha argument, so the rectangle becomes a clip and the paint carries the
    // alpha.
    if (!colour) {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, std::clamp(colorTransform.alphaMultiplier, 0.0, 1.0));
        cairo_restore(cr);
        return;
    }
    cairo_fill(cr);
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_surface_flush(target);
    display::PixelBuffer px{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)),
                            cairo_image_surface_get_width(target), cairo_image_surface_get_height(target),
                            cairo_image_surface_get_stride(target) / 4};
    if (px.data) applyColorTransform(px, colorTransform);
    cairo_surface_mark_dirty(target);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    // Painted at full strength, because applyColorTransform has already worked the alpha
    // multiplier into the pixels.
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace platform::render
