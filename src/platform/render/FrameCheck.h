#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/IntRect.h"

namespace platform::render {

// Tells whether the retained renderer shows what a whole repaint shows. It keeps the pixels the
// window was given (the frame's repainted rectangles laid over the last ones) and, after each
// frame, draws the same stage whole from scratch on a renderer of its own and compares the two.
// The whole repaint keeps no raster between frames, but draws the part of a container that the
// retained renderer keeps as one raster as one raster too, drawn anew: a raster blends its
// translucent layers among themselves first, and rounds by more the more of them lie over one
// another, without anything being wrong. A difference beyond rounding is reported with its first
// rectangle and what covers it there.
class FrameCheck {
public:
    struct Difference {
        std::uint64_t frame = 0;
        IntRect rect;             // the first run of differing pixels, as a rectangle around them
        std::int64_t pixels = 0;  // differing pixels in the whole frame
        int most = 0;             // the largest difference of a channel there (above ROUNDING)
        // The frame whose repaint last gave the window the rectangle's first differing pixel
        // (0: none since the first).
        std::uint64_t givenIn = 0;
        // The visible objects whose paint bounds meet the rectangle, root first ("Type name #serial").
        std::vector<std::string> covering;
    };

    FrameCheck(int width, int height);

    // After `drawn` has drawn a frame of the stage (or skipped it as unchanged): takes what it
    // repainted, redraws the frame whole and compares. True when they are alike.
    bool check(const FrameRenderer& drawn, bool frameDrawn, const display::Stage& stage, const gpu::Stage* gpuStage);
    // Where the pixels differed last (empty when the last check found none).
    const Difference& lastDifference() const { return last_; }
    std::uint64_t frames() const { return frames_; }
    std::uint64_t differing() const { return differing_; }
    // "frame check: N frames, M differing".
    std::string summary() const;
    static std::string describe(const Difference& d);
    // Writes the rectangle of the last difference, with a margin, as the window was given it and as
    // the whole repaint drew it: PREFIX-given.png and PREFIX-whole.png.
    bool saveLast(const std::string& prefix) const;
    // The pixels the window was given.
    const display::BitmapDataPtr& given() const { return given_; }
    const display::BitmapDataPtr& reference() const { return whole_.frame(); }

    // Channels apart by this much or less are alike: a raster taken for another place a
    // fraction of a pixel away, or shared by groups drawn alike, rounds its antialiased edges by
    // as much; no leftover of an earlier frame is that close to the new one.
    static constexpr int ROUNDING = 3;
    // Side of the tiles differing pixels are gathered in: tiles that touch make one rectangle.
    static constexpr int TILE = 16;

private:
    void takeRepainted(const FrameRenderer& drawn);
    // The first run of differing pixels; false when none differ.
    bool compare(Difference& out) const;
    // `settled` tells the containers whose lower part the frame's renderer keeps as one raster.
    static void cover(const display::DisplayObject& o, const display::Matrix& toDevice, const IntRect& rect,
                      const SettledContainers& settled, std::vector<std::string>& out);

    display::BitmapDataPtr given_;
    FrameRenderer whole_;
    // For each tile, the frame that last gave it to the window.
    std::vector<std::uint64_t> givenIn_;
    Difference last_;
    std::uint64_t frames_ = 0, differing_ = 0;
};

}  // namespace platform::render
