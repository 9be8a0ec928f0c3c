#pragma once

#include <cairo.h>
#include <pixman.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/IntRect.h"

namespace platform::render {

// Premultiplied ARGB pixels kept between frames: an object's drawing, a group with its effects,
// or a bitmap's own surface shown as it is. Threads that composite it each get their own
// surface over the same pixels, so no Cairo or pixman state is shared between them.
class Raster {
public:
    static constexpr int SLOTS = 9;  // the host thread and up to eight workers

    // New transparent pixels of the given size.
    Raster(int width, int height);
    // Someone else's surface, kept alive as long as the raster.
    explicit Raster(cairo_surface_t* shared);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes this raster owns (0 for a shared surface).
    std::size_t bytes() const { return owned_ ? std::size_t(height_) * stride_ : 0; }
    cairo_surface_t* surface() const { return slots_[0]; }
    // The surface for one thread; slot 0 is the host's. Each slot is only touched by its thread.
    cairo_surface_t* surfaceFor(int slot);
    // Bumped whenever its pixels are drawn over in place.
    std::uint64_t generation() const { return generation_; }
    void redrawn() { ++generation_; }
    // A rectangle of fully opaque pixels around the middle (empty when the middle is not opaque),
    // worked out once for each generation: a step over it hides everything beneath. A raster
    // found drawn over anew at CHANGING_LOOKS looks in a row (a reel spinning behind its window)
    // is not looked through while it goes on changing: empty, until a look finds it unchanged.
    IntRect opaqueInside();
    static constexpr int CHANGING_LOOKS = 2;
    // A few rectangles that hold every pixel that is not all zero (all of the raster when its
    // pixels are not its own or it is larger than SHOWN_AREA), worked out once for each
    // generation: drawn over what lies beneath, the pixels outside them change nothing, and
    // most of a blast's box is empty. Like the opaque middle, not looked for while the raster is
    // drawn over anew at every look: all of it, until a look finds it unchanged.
    const std::vector<IntRect>& shownParts();
    // Pixman's image over the pixels for one thread, as surfaceFor (null for a format pixman
    // is not given): made once, not for every frame that composites the raster.
    pixman_image_t* pixelsFor(int slot);
    // Pixman's own image over an image surface's pixels (null for other formats; the caller
    // unrefs it), so that a raster placed at whole pixels at full alpha is copied or blended
    // without a path, a clip or a pattern.
    static pixman_image_t* pixelsOf(cairo_surface_t* surface);

    // Transparent pixels a rectangle of shownParts() takes in rather than being cut in two:
    // about what a pixman call costs beyond its pixels.
    static constexpr std::int64_t CUT_COST = 512;
    // Rasters larger than this (a blast's box is about 28K) are taken whole: one redrawn at
    // every frame (a card under its animations, a counter) would be looked through each time
    // for little.
    static constexpr std::int64_t SHOWN_AREA = 32 * 1024;

private:
    int width_ = 0, height_ = 0, stride_ = 0;
    bool owned_;
    std::uint64_t generation_ = 0;
    // Looks at a lookup worked out once for each generation, in a row at a raster drawn over anew
    // since the last: from CHANGING_LOOKS of them the lookup is skipped, until a look finds the
    // raster unchanged.
    struct Looks {
        int changing = 0;
        bool skipped = false;
        // Whether what is kept, worked out for its generation, serves this look; when not, the
        // look is counted and `skipped` tells whether the lookup is left out.
        template <typename T>
        bool serve(const std::optional<std::pair<std::uint64_t, T>>& kept, std::uint64_t generation) {
            if (kept && kept->first == generation && !skipped) return true;
            changing = kept && kept->first != generation ? changing + 1 : 0;
            skipped = changing >= CHANGING_LOOKS;
            return false;
        }
    };
    std::optional<std::pair<std::uint64_t, IntRect>> opaque_;
    Looks opaqueLooks_;
    std::optional<std::pair<std::uint64_t, std::vector<IntRect>>> shown_;
    Looks shownLooks_;
    std::array<cairo_surface_t*, SLOTS> slots_{};
    std::array<pixman_image_t*, SLOTS> pixels_{};
    std::array<bool, SLOTS> looked_{};
};

using RasterPtr = std::shared_ptr<Raster>;

}  // namespace platform::render
