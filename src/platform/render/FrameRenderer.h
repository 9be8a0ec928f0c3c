#pragma once

#include <cstdint>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"

namespace platform::render {

// Draws a frame of both trees into one ARGB surface of the screen's size: the stage colour,
// the GPU scene graph, then the display list. A frame in which nothing changed is not drawn.
class FrameRenderer {
public:
    FrameRenderer(int width, int height);

    // True when the frame was drawn, false when it was skipped as unchanged.
    bool renderFrame(const display::Stage& stage, const gpu::Stage* gpuStage, bool force = false);
    const display::BitmapDataPtr& frame() const { return frame_; }
    int width() const { return frame_->width(); }
    int height() const { return frame_->height(); }
    std::uint64_t framesDrawn() const { return drawn_; }
    std::uint64_t framesSkipped() const { return skipped_; }
    bool savePng(const std::string& path) const;

private:
    display::BitmapDataPtr frame_;
    std::uint64_t lastChange_ = 0;
    std::uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace platform::render
