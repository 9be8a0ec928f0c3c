#pragma once

#include <chrono>
#include <cstdint>

#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/render/FrameCheck.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

namespace platform::window {

// The window's side of a loop turn: its input handed on, the frame drawn where it changed and
// presented, with what drawing and presenting cost and how busy the process was meanwhile.
class WindowFrames {
public:
    struct Stats {
        std::uint64_t frames = 0;
        double seconds = 0;
        // Milliseconds spent drawing and presenting, over every frame drawn.
        double drawMs = 0, presentMs = 0;
        // Pixels presented, over every frame drawn.
        std::int64_t pixels = 0;
        // The process's CPU time over the wall time, in per cent of one core.
        double cpuPercent = 0;
    };

    WindowFrames(Window& window, render::FrameRenderer& renderer);

    // Every frame drawn whole.
    void setFullRepaint(bool whole) { fullRepaint_ = whole; }
    // Each frame checked against a whole repaint (not counted in the stats); null for none.
    void setCheck(render::FrameCheck* check) { check_ = check; }

    // False once the window has been asked to close. Without `draw` only the input is handled:
    // what changed is drawn with the next frame.
    bool update(display::Stage& stage, gpu::Stage* gpuStage, double timeMs, bool draw = true);
    // What the frames cost since the last call (or since the start).
    Stats take();

private:
    static double cpuSeconds();

    Window& window_;
    render::FrameRenderer& renderer_;
    bool fullRepaint_ = false;
    render::FrameCheck* check_ = nullptr;
    Stats running_;
    std::chrono::steady_clock::time_point since_;
    double cpuSince_;
};

}  // namespace platform::window
