#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"

namespace platform::render {

// Tells which containers have been drawn unchanged, in the same place, for a while: the renderer
// then keeps each as one raster, as if it had cacheAsBitmap set, until it changes.
class SettledContainers {
public:
    static constexpr std::uint64_t SETTLE_FRAMES = 30;
    // Fewer children than this are not worth a raster of their own.
    static constexpr std::size_t MIN_CHILDREN = 4;

    explicit SettledContainers(std::uint64_t settleFrames = SETTLE_FRAMES) : settleFrames_(settleFrames) {}

    // Notes the container as drawn in this frame; true once it has stayed as it is long enough.
    // `unsettled` is set when it had settled and has now changed.
    bool settled(const display::DisplayObject& o, const display::Matrix& m, std::uint64_t frame, bool& unsettled);
    // Forgets containers not drawn for a while.
    void trim(std::uint64_t frame);
    void clear() { seen_.clear(); }

private:
    struct Seen {
        std::uint64_t version = 0;
        display::Matrix matrix;
        std::uint64_t since = 0, last = 0;
        bool settled = false;
    };
    std::unordered_map<std::uint64_t, Seen> seen_;
    std::uint64_t settleFrames_;
};

}  // namespace platform::render
