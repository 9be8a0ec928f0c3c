#include "platform/render/FrameRenderer.h"

#include "platform/display/ChangeCounter.h"
#include "platform/render/DisplayListRenderer.h"
#include "platform/render/GpuRenderer.h"
#include "platform/render/PngEncoder.h"

namespace platform::render {

FrameRenderer::FrameRenderer(int width, int height)
    : frame_(std::make_shared<display::BitmapData>(width, height, false, 0xFF000000)) {}

bool FrameRenderer::renderFrame(const display::Stage& stage, const gpu::Stage* gpuStage, bool force) {
    std::uint64_t change = display::ChangeCounter::value();
    if (!force && change == lastChange_) {
        ++skipped_;
        return false;
    }
    cairo_surface_t* surface = frame_->surface();
    if (!surface) return false;
    cairo_t* cr = cairo_create(surface);
    std::uint32_t c = stage.color();
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    if (gpuStage) GpuRenderer::draw(cr, *gpuStage);
    DisplayListRenderer::drawTree(cr, stage, stage.matrix(), {}, false);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Drawing into the frame must not count as a change of the scene.
    lastChange_ = display::ChangeCounter::value();
    ++drawn_;
    return true;
}

bool FrameRenderer::savePng(const std::string& path) const {
    return PngEncoder::save(*frame_, path);
}

}  // namespace platform::render
