/*
 * Describes how an object and its subtree would be drawn, so that two groups can be compared
 * without drawing either. The tree is flattened into a list of parts, parents before children, and
 * hashed together with the placement; equality tests the hash first and then every part. A subtree
 * holding something the parts cannot describe gets no look at all. A fresh look borrows the
 * drawings of the live objects, so one that is to outlast them must go through kept() first.
 */
#include "platform/render/GroupLook.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <typeinfo>

#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TextField.h"
#include "platform/render/DrawingOf.h"
#include "platform/render/HashMix.h"

namespace platform::render {

using display::DisplayObject;
using display::Matrix;

namespace {

// A value's bits, 0 and -0 alike as they compare: the mixing spreads them.
std::size_t bitsOf(double v) {
    // Equality rejects on differing hashes, so values that compare equal must also hash equal.
    return v == 0 ? 0 : std::bit_cast<std::uint64_t>(v);
}

void mix(std::size_t& seed, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        hashMix(seed, bitsOf(v));
}

// Filters of a kind this look knows, with the same settings; any other kind is never alike.
bool sameFilter(const display::BitmapFilter& x, const display::BitmapFilter& y) {
    using namespace display;
    if (const auto* a = dynamic_cast<const GlowFilter*>(&x)) {
        const auto* b = dynamic_cast<const GlowFilter*>(&y);
        return b &&
               std::tie(a->color, a->alpha, a->blurX, a->blurY, a->strength, a->quality, a->inner, a->knockout) ==
                   std::tie(b->color, b->alpha, b->blurX, b->blurY, b->strength, b->quality, b->inner, b->knockout);
    }
    if (const auto* a = dynamic_cast<const BlurFilter*>(&x)) {
        const auto* b = dynamic_cast<const BlurFilter*>(&y);
        return b && std::tie(a->blurX, a->blurY, a->quality) == std::tie(b->blurX, b->blurY, b->quality);
    }
    if (const auto* a = dynamic_cast<const DropShadowFilter*>(&x)) {
        const auto* b = dynamic_cast<const DropShadowFilter*>(&y);
        return b && std::tie(a->distance, a->angle, a->color, a->alpha, a->blurX, a->blurY, a->strength, a->quality,
                             a->inner, a->knockout,
                             a->hideObject) == std::tie(b->distance, b->angle, b->color, b->alpha, b->blurX, b->blurY,
                                                        b->strength, b->quality, b->inner, b->knockout, b->hideObject);
    }
    if (const auto* a = dynamic_cast<const ColorMatrixFilter*>(&x)) {
        const auto* b = dynamic_cast<const ColorMatrixFilter*>(&y);
        return b && a->matrix == b->matrix;
    }
    // A part with such a filter does not even equal itself, so its group is never matched.
    return false;
}

}  // namespace

std::optional<GroupLook> GroupLook::of(const DisplayObject& o, const Matrix& m, const IntRect& relative,
                                       const display::ColorTransform* colour, bool antialias) {
    GroupLook look;
    // Only the fraction of the translation counts: tx 12.25 and 40.25 both leave 0.25, and -0.25
    // leaves 0.75. Groups a whole number of pixels apart can therefore look alike.
    look.linear_ = {m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
    // Equality compares these steps, not the exact fractions, so offsets that round to the same
    // step count as the same.
    look.stepX_ = std::llround(look.linear_.tx * STEPS), look.stepY_ = std::llround(look.linear_.ty * STEPS);
    look.relative_ = relative;
    if (colour) look.colour_ = *colour;
    look.antialias_ = antialias;
    look.parts_.reserve(16);
    // The root goes in with an identity matrix because its placement is already held by linear_
    // and relative_. Its own alpha, colour transform and filters are still recorded.
    if (!look.add(o, Matrix{})) return std::nullopt;
    std::size_t h = look.parts_.size();
    for (double v : {m.a, m.b, m.c, m.d})
        hashMix(h, bitsOf(v));
    hashMix(h, std::hash<long long>()(look.stepX_));
    hashMix(h, std::hash<long long>()(look.stepY_));
    // Only the presence of a colour transform is hashed. Its values, like the filters and child
    // counts of the parts, are left to operator==, so unequal looks may share a hash.
    for (int v : {relative.x, relative.y, relative.w, relative.h, antialias ? 1 : 0, colour ? 1 : 0})
        hashMix(h, std::hash<int>()(v));
    for (const Part& p : look.parts_) {
        if (p.drawing) hashMix(h, p.drawing->lookHash());
        if (p.text) hashMix(h, p.text->hash());
        mix(h, p.local);
        hashMix(h, bitsOf(p.alpha));
    }
    look.hash_ = h;
    return look;
}

bool GroupLook::add(const DisplayObject& o, const Matrix& local) {
    // Bounds the cost of a look: one part beyond the limit makes the whole group fail, not just
    // that branch.
    if (parts_.size() >= MAX_PARTS) return false;
    const display::Graphics* drawing = drawingOf(o);
    // The exact type is required, since a subclass could draw something of its own that the part
    // would miss.
    const bool plain = !drawing && typeid(o) == typeid(display::DisplayObjectContainer);
    const auto* field = drawing || plain ? nullptr : dynamic_cast<const display::TextField*>(&o);
    // Bitmaps and the like draw from more than a drawing; a mask inside lies elsewhere.
    if (!drawing && !plain && !field) return false;
    if (drawing && !drawing->shareable()) return false;
    if (o.mask()) return false;
    Part part;
    // An empty drawing is left null, so it compares like a plain container.
    if (field) part.text = field->look();
    // Not owned: the look is only compared while the object stands; kept() copies them.
    if (drawing && !drawing->empty())
        part.drawing = std::shared_ptr<const display::Graphics>(std::shared_ptr<void>(), drawing);
    part.local = local;
    part.alpha = o.alpha();
    part.colour = o.colorTransform();
    part.filters = o.filters();
    part.children = 0;
    // An index, not a reference: adding children can reallocate parts_.
    const std::size_t at = parts_.size();
    parts_.push_back(std::move(part));
    for (const auto& child : o.renderChildren()) {
        // Skipped children are not counted either, so a group with a hidden child matches one
        // without it.
        if (!child || !child->visible() || child->isMask()) continue;
        if (!add(*child, child->matrix())) return false;
        // The counts keep the tree's shape in the flat list: A holding B and D, with C inside B,
        // gives 2, 1, 0, 0, while A holding B, C and D directly gives 3, 0, 0, 0.
        ++parts_[at].children;
    }
    return true;
}

// Replaces the borrowed drawings with snapshots and the shared filters with clones, so later
// changes to the objects do not reach the copy. The hash is carried over, not computed again.
GroupLook GroupLook::kept() const {
    GroupLook copy = *this;
    for (Part& p : copy.parts_) {
        if (p.drawing) p.drawing = p.drawing->snapshot();
        for (auto& f : p.filters)
            f = f->clone();
    }
    return copy;
}

bool GroupLook::Part::operator==(const Part& other) const {
    if ((drawing == nullptr) != (other.drawing == nullptr)) return false;
    // The same pointer settles it at once; the contents are compared only when the pointers
    // differ.
    if (drawing && drawing != other.drawing && !(*drawing == *other.drawing)) return false;
    if ((text == nullptr) != (other.text == nullptr)) return false;
    if (text && text != other.text && !(*text == *other.text)) return false;
    if (local != other.local || alpha != other.alpha || !(colour == other.colour) || children != other.children ||
        filters.size() != other.filters.size())
        return false;
    // The sizes were found equal above, so i is valid in both lists. Filters must also match in
    // order.
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (!sameFilter(*filters[i], *other.filters[i])) return false;
    return true;
}

bool GroupLook::operator==(const GroupLook& other) const {
    const Matrix& m = linear_;
    const Matrix& n = other.linear_;
    return hash_ == other.hash_ && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && stepX_ == other.stepX_ &&
           stepY_ == other.stepY_ && relative_ == other.relative_ && colour_ == other.colour_ &&
           antialias_ == other.antialias_ && parts_ == other.parts_;
}

}  // namespace platform::render
