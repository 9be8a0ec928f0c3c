#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/render/GroupLook.h"
#include "platform/render/Raster.h"

namespace platform::render {

// The rasters kept between frames, by object and kind. An entry holds what it was drawn from:
// the object's change stamps, the linear part and sub-pixel offset of its device matrix, and
// where its pixels lie relative to the whole-pixel offset, so that moving by whole pixels keeps it.
// Entries of objects that are gone go within a few frames, entries not used for a while go, and
// the least recently used go first when the cache is over its memory bound. Rasters of looks
// (drawings and small groups drawn alike) are kept a while after the last object showing them
// moved on, so that an animation coming back to a frame or a sub-pixel offset it showed (a reel
// spinning, a clip looping) takes its raster again; they go first when the bound needs it.
class RasterCache {
public:
    enum class Kind { Content, Group, Texture };
    struct Entry {
        RasterPtr raster;
        RasterPtr content;  // a group's pixels before its effects, kept to redo them in part
        std::uint64_t version = 0, maskVersion = 0;
        display::Matrix mask;  // a group's mask, relative to the whole-pixel offset
        double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;
        IntRect relative;  // the raster's pixels, relative to the whole-pixel part of the offset
        std::uint64_t lastUsed = 0;
        bool shared = false;  // a group's look other groups may show: never drawn over in place
        // A masked group's inside that its children show straight, relative like `relative`: the
        // raster's pixels there are not drawn.
        IntRect left;
        // A masked group's mask as coverage over `area`, which holds the group's area: for a
        // rectangle, all it lets show within the frame, so that a window standing still while its
        // content moves in it is drawn once; for any other mask, the group's area. Kept with the
        // stamp and device matrix it was drawn for; one byte a pixel, it is not counted in the
        // bound. Where it covers fully (`full`, relative to `area`) it leaves the group's pixels
        // as they are.
        struct MaskPixels {
            std::shared_ptr<cairo_surface_t> surface;
            std::uint64_t version = 0;
            display::Matrix device;
            IntRect area;
            IntRect full;
        };
        MaskPixels maskPixels;
    };

    static constexpr std::size_t DEFAULT_BUDGET = 256u << 20;
    static constexpr std::uint64_t MAX_IDLE_FRAMES = 600;
    // How long a look's raster is kept for no object.
    static constexpr std::uint64_t LOOK_KEPT_FRAMES = 240;

    explicit RasterCache(std::size_t budget = DEFAULT_BUDGET) : budget_(budget) {}

    // The entry when its stamps and matrix match (null otherwise); marks it used.
    Entry* find(std::uint64_t id, Kind kind, std::uint64_t version, std::uint64_t maskVersion, const display::Matrix& m,
                std::uint64_t frame);
    // The entry whatever its stamps (null when there is none); marks it used.
    Entry* peek(std::uint64_t id, Kind kind, std::uint64_t frame);
    Entry& store(std::uint64_t id, Kind kind, Entry entry, std::uint64_t frame);
    void drop(std::uint64_t id, Kind kind);
    // A raster some object drew of the same drawing, with the same linear part and sub-pixel
    // offset of its matrix (alike as for groups), cut to the same rectangle (null when none is kept).
    RasterPtr findLook(const display::Graphics& g, const display::Matrix& m, const IntRect& relative, bool antialias,
                       std::uint64_t frame);
    void addLook(const display::Graphics& g, const display::Matrix& m, const IntRect& relative, bool antialias,
                 const RasterPtr& raster, std::uint64_t frame);
    // The raster (and its pixels before effects) of a group drawn with the same look, or nulls.
    std::pair<RasterPtr, RasterPtr> findGroupLook(const GroupLook& look, std::uint64_t frame);
    void addGroupLook(const GroupLook& look, const RasterPtr& raster, const RasterPtr& content, std::uint64_t frame);
    // After a frame: frees what was idle too long, then the least recently used while over budget.
    void trim(std::uint64_t frame);
    void clear();
    // What the entries hold, and the looks' rasters no entry holds.
    std::size_t bytes() const { return bytes_ + keptBytes_; }
    std::size_t budget() const { return budget_; }

    // The whole-pixel part of the device offset, and the sub-pixel rest.
    static int whole(double v) { return static_cast<int>(std::floor(v)); }
    // Whether `fraction`, the sub-pixel offset a raster was drawn at, is that of the offset `v`,
    // alike as looks count them (GroupLook::STEPS): a drawing moved by whole pixels comes to an
    // offset rounded a little differently, and shows its raster again.
    static bool sameFraction(double fraction, double v) {
        const double own = v - std::floor(v);
        // Most often it is the very offset: no rounding needed.
        return fraction == own || std::llround(fraction * GroupLook::STEPS) == std::llround(own * GroupLook::STEPS);
    }

private:
    static std::size_t bytesOf(const Entry& e) {
        return (e.raster ? e.raster->bytes() : 0) + (e.content ? e.content->bytes() : 0);
    }
    struct KeyHash {
        std::size_t operator()(const std::pair<std::uint64_t, int>& k) const {
            return std::hash<std::uint64_t>()(k.first * 4 + static_cast<std::uint64_t>(k.second));
        }
    };
    std::unordered_map<std::pair<std::uint64_t, int>, Entry, KeyHash> entries_;
    struct Look {
        std::shared_ptr<const display::Graphics> drawing;
        double a, b, c, d;
        long long sx, sy;  // sub-pixel offsets, in steps of GroupLook::STEPS
        IntRect relative;
        bool antialias;
        std::weak_ptr<Raster> raster;  // alive while an entry holds it or it is kept
        RasterPtr kept;
        std::uint64_t lastUsed;
    };
    std::unordered_multimap<std::size_t, Look> looks_;
    struct Group {
        GroupLook look;
        std::weak_ptr<Raster> raster, content;  // alive while an entry holds them or they are kept
        bool withContent;
        RasterPtr kept, keptContent;
        std::uint64_t lastUsed;
    };
    std::unordered_multimap<std::size_t, Group> groupLooks_;
    // Lets go of the looks' rasters kept too long (all of them when `all`) and counts what the
    // rest hold alone.
    void releaseKept(std::uint64_t frame, bool all);
    std::size_t budget_;
    std::size_t bytes_ = 0, keptBytes_ = 0;
    // The objects gone when the entries were last looked through for theirs, and the serials of
    // those gone since.
    std::uint64_t departures_ = 0;
    std::vector<std::uint64_t> gone_;
};

}  // namespace platform::render
