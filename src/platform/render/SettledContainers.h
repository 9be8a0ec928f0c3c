#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"

namespace platform::render {

// Tells which containers have been drawn unchanged, in the same place, for a while: the renderer
// then keeps each as one raster, as if it had cacheAsBitmap set, until it changes. A container
// whose upper children keep changing over lower ones that stay (a cell with an animation playing
// on it) keeps its own drawing and those lower children as one raster, and the upper ones are
// drawn over it one by one. Nothing that draws through a mask is kept.
class SettledContainers {
public:
    static constexpr std::uint64_t SETTLE_FRAMES = 30;
    // Fewer children than this are not worth a raster of their own; in a large container two are,
    // layers over a large area (a card's background under its frame).
    static constexpr std::size_t MIN_CHILDREN = 4;
    static constexpr std::size_t MIN_LARGE_CHILDREN = 2;
    // The longest a large container's part waits, in frames, before it is kept again.
    static constexpr std::uint64_t MAX_WAIT = 8 * SETTLE_FRAMES;

    // The part of a container kept as one raster: its own drawing and its `children` lowest
    // children (none when nothing has settled).
    struct Still {
        std::size_t children = 0;
        // Changes whenever that part does; never a tree version (see isStamp).
        std::uint64_t stamp = 0;
        // It had a settled part and has none now: its raster can go.
        bool unsettled = false;
        // The part kept is not the last frame's (one begins, changes or ends): what shows of the
        // container was drawn otherwise until now.
        bool regrouped = false;
    };

    explicit SettledContainers(std::uint64_t settleFrames = SETTLE_FRAMES) : settleFrames_(settleFrames) {}

    // Notes the container as drawn with `m` in this frame, and tells how much of it, from the
    // bottom, has stayed as it is long enough: at least MIN_CHILDREN children (MIN_LARGE_CHILDREN
    // of a large one), or nothing.
    // A `large` container costs much to draw again: a part of it, once kept, grows only to the
    // whole container, and a part of it that changed is not kept again before it has waited
    // twice as long as the last time, up to MAX_WAIT; the whole container settles as ever.
    Still still(const display::DisplayObject& o, const display::Matrix& m, std::uint64_t frame, bool large);
    // The part of the container kept in the last frame that drew it, as still() told it; nothing
    // when it was not drawn lately. Changes nothing.
    Still lastTold(const display::DisplayObject& o) const;
    // Whether a part of the container was kept when it was last drawn.
    bool keeps(const display::DisplayObject& o) const { return lastTold(o).children > 0; }
    // Whether a raster's version is a settled part's stamp rather than a tree version.
    static bool isStamp(std::uint64_t version) { return (version & STAMP) != 0; }
    // Forgets containers not drawn for a while, but not those with a part kept that are still
    // there: what shows of them was drawn from it.
    void trim(std::uint64_t frame);
    void clear() { seen_.clear(); }

private:
    static constexpr std::uint64_t STAMP = std::uint64_t{1} << 63;
    // How deep a child is looked into for masks.
    static constexpr int MAX_DEPTH = 8;
    // Whether the object or its subtree, down to MAX_DEPTH, draws something through a mask: a
    // masked part kept in a raster rounds otherwise at its edge than drawn into the frame.
    static bool masked(const display::DisplayObject& o, int depth);
    // A child as it was drawn, and since when it and all below it have stayed so.
    struct Child {
        std::uint64_t serial, version;
        display::Matrix matrix;
        double alpha;
        bool visible;
        std::uint64_t since, stamp;
        // Whether it draws through a mask, worked out once it would be kept: -1 until then.
        signed char masked;
        bool is(const display::DisplayObject* o) const;
    };
    struct Seen {
        std::uint64_t content = 0, tree = 0;
        display::Matrix matrix;
        std::vector<Child> children;
        std::uint64_t last = 0;
        // The children in the part kept in the last frame, and since when and until when a part
        // that changed has to wait.
        std::size_t kept = 0;
        std::uint64_t wait = 0, brokeAt = 0;
        // What was told last, and the frame until which it holds while nothing changes.
        std::uint64_t stamp = 0, until = 0;
    };
    std::unordered_map<std::uint64_t, Seen> seen_;
    std::uint64_t settleFrames_;
    std::uint64_t stamps_ = 0;
};

}  // namespace platform::render
