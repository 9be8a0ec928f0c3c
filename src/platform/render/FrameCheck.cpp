/*
 * Rebuilds what the window holds and compares it with a whole repaint after each frame. check
 * counts the frame, copies the repainted rectangles into given_, redraws the stage on whole_ and
 * lets compare find the differing pixels, and cover then lists the objects over the first run of
 * them. The count goes up first because takeRepainted stamps tiles with it. The outcome stays in
 * last_, from which saveLast cuts its pictures, until the next check replaces it.
 */
#include "platform/render/FrameCheck.h"
#include "platform/render/PngEncoder.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

namespace platform::render {

namespace {

// typeid on a reference gives the object's actual class, not DisplayObject. A name that cannot be
// demangled is used as it is.
std::string typeName(const display::DisplayObject& o) {
    const char* mangled = typeid(o).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // The namespaces say little in a log line.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

// Gives position and then size: "32,16 10x4".
std::string text(const IntRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

}  // namespace

// One thread and cold caches: the reference shares no pixels with the retained renderer, only
// what it keeps as one raster.
FrameCheck::FrameCheck(int width, int height)
    : given_(std::make_shared<display::BitmapData>(width, height, false, 0xFF000000)),
      whole_(width, height, 1),
      givenIn_(std::size_t((width + TILE - 1) / TILE) * ((height + TILE - 1) / TILE), 0) {}

bool FrameCheck::check(const FrameRenderer& drawn, bool frameDrawn, const display::Stage& stage,
                       const gpu::Stage* gpuStage) {
    ++frames_;
    // A skipped frame leaves given_ alone but is compared all the same, so a change the renderer
    // failed to notice shows up as a difference.
    if (frameDrawn) takeRepainted(drawn);
    // Dropped before the redraw, so that no raster from an earlier check can hide a fault by being
    // old in both pictures.
    whole_.dropCaches();
    // Forced, so that the whole frame is drawn; `drawn` is passed for its grouping of containers,
    // not for its pixels.
    whole_.renderFrame(stage, gpuStage, true, &drawn);
    Difference d;
    d.frame = frames_;
    if (!compare(d)) {
        last_ = {};
        return true;
    }
    cover(stage, stage.matrix(), d.rect, drawn.settled(), d.covering);
    last_ = std::move(d);
    ++differing_;
    return false;
}

// Leaves everything outside the repainted rectangles as earlier frames gave it, which is how a
// missed repaint stays visible. Rectangles are cut to given_, so the frame of `drawn` must be at
// least as large.
void FrameCheck::takeRepainted(const FrameRenderer& drawn) {
    cairo_surface_t* from = drawn.frame()->surface();
    cairo_surface_t* to = given_->surface();
    if (!from || !to) return;
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    const int srcStride = cairo_image_surface_get_stride(from), dstStride = cairo_image_surface_get_stride(to);
    const IntRect whole{0, 0, given_->width(), given_->height()};
    // As the window takes them: each rectangle, cut to the frame.
    const int tilesX = (whole.w + TILE - 1) / TILE;
    for (const IntRect& c : drawn.repainted()) {
        const IntRect r = c.intersect(whole);
        if (r.empty()) continue;
        // Both ends are inclusive, hence the minus one: x 10 with width 10 ends at 20 and touches
        // tiles 0 and 1, while x 0 with width 16 touches tile 0 only.
        for (int ty = r.y / TILE; ty <= (r.bottom() - 1) / TILE; ++ty)
            for (int tx = r.x / TILE; tx <= (r.right() - 1) / TILE; ++tx)
                givenIn_[std::size_t(ty) * tilesX + tx] = frames_;
        // Copied row by row, with an offset for each image, because their strides may differ.
        for (int y = r.y; y < r.bottom(); ++y)
            std::memcpy(dst + std::size_t(y) * dstStride + std::size_t(r.x) * 4,
                        src + std::size_t(y) * srcStride + std::size_t(r.x) * 4, std::size_t(r.w) * 4);
    }
    cairo_surface_mark_dirty(to);
}

// Counts differing pixels over the whole frame, but gathers only one run of touching tiles into
// out.rect. A frame can therefore report more pixels than its rectangle holds.
bool FrameCheck::compare(Difference& out) const {
    cairo_surface_t* a = given_->surface();
    cairo_surface_t* b = whole_.frame()->surface();
    if (!a || !b) return false;
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    const int w = given_->width(), h = given_->height();
    const int tilesX = (w + TILE - 1) / TILE, tilesY = (h + TILE - 1) / TILE;
    // Per tile, the rectangle around its differing pixels.
    std::vector<IntRect> tiles(std::size_t(tilesX) * tilesY);
    bool firstSeen = false;
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra = pa + std::size_t(y) * sa;
        const unsigned char* rb = pb + std::size_t(y) * sb;
        // Most of the cost is saved here and at the pixel below: equal bytes need no look at the
        // channels.
        if (std::memcmp(ra, rb, std::size_t(w) * 4) == 0) continue;
        for (int x = 0; x < w; ++x) {
            if (std::memcmp(ra + std::size_t(x) * 4, rb + std::size_t(x) * 4, 4) == 0) continue;
            int most = 0;
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(int(ra[x * 4 + c]) - int(rb[x * 4 + c])));
            // The channel furthest apart decides: 120 against 123 is alike, 120 against 124 is
            // not.
            if (most <= ROUNDING) continue;
            out.most = std::max(out.most, most);
            ++out.pixels;
            if (!firstSeen) {
                // Told per tile: a tile given in part is counted as given.
                out.givenIn = givenIn_[std::size_t(y / TILE) * tilesX + x / TILE];
                firstSeen = true;
            }
            // Tiles are numbered row by row, as in givenIn_: pixel 40,20 lies in column 2 of row
            // 1, so at tilesX + 2. A tile left empty here had no differing pixel.
            IntRect& t = tiles[std::size_t(y / TILE) * tilesX + x / TILE];
            t = t.unite({x, y, 1, 1});
        }
    }
    if (out.pixels == 0) return false;
    // The first differing tile in reading order and all the differing tiles that touch it.
    std::size_t first = 0;
    // Needs no bound, because a counted pixel has made at least one tile non-empty.
    while (tiles[first].empty())
        ++first;
    std::vector<std::size_t> todo{first};
    std::vector<bool> taken(tiles.size(), false);
    // Tiles are marked when they are queued, not when they are taken off, so none is queued twice
    // and the loop ends.
    taken[first] = true;
    while (!todo.empty()) {
        const std::size_t at = todo.back();
        todo.pop_back();
        out.rect = out.rect.unite(tiles[at]);
        const int tx = static_cast<int>(at % tilesX), ty = static_cast<int>(at / tilesX);
        // Looks at the corners too, so tiles that meet only diagonally join the same run. The tile
        // itself is in the range but already marked.
        for (int ny = ty - 1; ny <= ty + 1; ++ny)
            for (int nx = tx - 1; nx <= tx + 1; ++nx) {
                if (nx < 0 || ny < 0 || nx >= tilesX || ny >= tilesY) continue;
                const std::size_t n = std::size_t(ny) * tilesX + nx;
                if (taken[n] || tiles[n].empty()) continue;
                taken[n] = true;
                todo.push_back(n);
            }
    }
    return true;
}

// Adds an object before its children, so the list reads from the root down. An object whose paint
// bounds miss the rectangle ends its branch, and its children are not looked at.
void FrameCheck::cover(const display::DisplayObject& o, const display::Matrix& toDevice, const IntRect& rect,
                       const SettledContainers& settled, std::vector<std::string>& out) {
    if (!o.visible() || o.isMask()) return;
    const IntRect bounds = IntRect::covering(o.paintBounds(toDevice));
    if (!bounds.intersects(rect)) return;
    std::string line = typeName(o);
    if (!o.name().empty()) line += " " + o.name();
    line += " #" + std::to_string(o.serial()) + " [" + text(bounds) + "]";
    if (o.mask()) line += " masked";
    if (o.cacheAsBitmap()) line += " cached";
    if (!o.filters().empty()) line += " filtered";
    if (o.alpha() < 1) line += " alpha " + std::to_string(o.alpha());
    if (!o.colorTransform().isIdentity()) line += " coloured";
    // Says how many children the frame's renderer last kept as one raster, since rounding and
    // stale pixels can come from there.
    if (const auto kept = settled.lastTold(o).children; kept > 0) line += " kept " + std::to_string(kept);
    out.push_back(std::move(line));
    for (const auto& child : o.renderChildren())
        if (child) cover(*child, child->matrix().concat(toDevice), rect, settled, out);
}

std::string FrameCheck::summary() const {
    return "frame check: " + std::to_string(frames_) + " frames, " + std::to_string(differing_) + " differing";
}

// Puts each covering object on an indented line of its own and ends without a line break.
std::string FrameCheck::describe(const Difference& d) {
    std::string s = "frame check: frame " + std::to_string(d.frame) + " differs at " + text(d.rect) + " (" +
                    std::to_string(d.pixels) + " pixels in all, by up to " + std::to_string(d.most) +
                    "; its first pixel given in frame " + std::to_string(d.givenIn) + "), under:";
    for (const std::string& c : d.covering)
        s += "\n  " + c;
    return s;
}

}  // namespace platform::render

namespace platform::render {

bool FrameCheck::saveLast(const std::string& prefix) const {
    if (last_.rect.empty()) return false;
    constexpr int MARGIN = 16;
    // Cut to the frame after the margin is added: x 5 with width 10 grows to -11 through 31 and is
    // saved as 0 through 31.
    const IntRect r =
        IntRect{last_.rect.x - MARGIN, last_.rect.y - MARGIN, last_.rect.w + 2 * MARGIN, last_.rect.h + 2 * MARGIN}
            .intersect({0, 0, given_->width(), given_->height()});
    const auto part = [&](const display::BitmapData& from, const std::string& path) {
        display::BitmapData crop(r.w, r.h, false, 0xFF000000);
        cairo_t* cr = cairo_create(crop.surface());
        cairo_set_source_surface(cr, from.surface(), -r.x, -r.y);
        // Copies the pixels as they are instead of blending them over the black the crop starts
        // with.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        crop.markChanged();
        return PngEncoder::save(crop, path);
    };
    // The second picture is not written when the first fails, so false can leave neither file or
    // only the first.
    return part(*given_, prefix + "-given.png") && part(*whole_.frame(), prefix + "-whole.png");
}

}  // namespace platform::render
