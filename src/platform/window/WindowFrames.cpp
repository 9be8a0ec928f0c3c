/*
 * Runs the window's part of a loop turn: input first, so that changes it causes can be in the
 * frame drawn right after, then drawing, then presenting. Costs gather in running_ until take()
 * hands them out and starts a new period.
 */
#include "platform/window/WindowFrames.h"

#include <ctime>

namespace platform::window {

namespace {

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

WindowFrames::WindowFrames(Window& window, render::FrameRenderer& renderer)
    : window_(window),
      renderer_(renderer),
      since_(std::chrono::steady_clock::now()),
      cpuSince_(cpuSeconds()) {}

bool WindowFrames::update(display::Stage& stage, gpu::Stage* gpuStage, double timeMs, bool draw) {
    const bool open = window_.pollEvents(stage, gpuStage, timeMs);
    if (!draw) return open;
    const auto drawStart = std::chrono::steady_clock::now();
    const bool drawn = renderer_.renderFrame(stage, gpuStage, fullRepaint_);
    // A skipped frame is checked too: what changed unnoticed shows there.
    if (!drawn) {
        // The check runs outside both timed spans, here and after a present.
        if (check_) check_->check(renderer_, false, stage, gpuStage);
        return open;
    }
    // Added only for drawn frames, so the time of a skipped one is left out.
    running_.drawMs += millisSince(drawStart);
    // Only what the frame repainted goes up to the window; the rest of its picture stays.
    const auto presentStart = std::chrono::steady_clock::now();
    window_.present(*renderer_.frame(), renderer_.repainted());
    running_.presentMs += millisSince(presentStart);
    running_.pixels += window_.lastUploadPixels();
    ++running_.frames;
    if (check_) check_->check(renderer_, true, stage, gpuStage);
    return open;
}

WindowFrames::Stats WindowFrames::take() {
    Stats out = running_;
    const auto now = std::chrono::steady_clock::now();
    const double cpu = cpuSeconds();
    out.seconds = std::chrono::duration<double>(now - since_).count();
    // CPU time of 3 s over 2 s of wall time gives 150: several threads can pass 100. An empty
    // period gives 0 instead of a division by zero.
    out.cpuPercent = out.seconds > 0 ? 100.0 * (cpu - cpuSince_) / out.seconds : 0;
    // Totals and both starting points move together, so the next period begins where this one
    // ended.
    running_ = {};
    since_ = now;
    cpuSince_ = cpu;
    return out;
}

double WindowFrames::cpuSeconds() {
    timespec t{};
    // This clock sums all the process's threads.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace platform::window
