/*
 * Draws a bitmap through a GPU texture and uploads the same bitmap again when the texture has to
 * be restored. The constructor hangs restoreTexture on the texture's base, and both cleanUp and
 * the destructor take that hook off.
 */
#include "core/view/gpu/GpuImage.h"

#include "core/utils/Log.h"

namespace core {

GpuImage::GpuImage(platform::display::BitmapDataPtr bitmap, platform::gpu::TexturePtr texture, bool canClean)
    : _sourceBitmapData(std::move(bitmap)),
      m_canClean(canClean) {
    if (_sourceBitmapData && !texture) texture = platform::gpu::Texture::fromBitmapData(_sourceBitmapData.get(), false);
    setTexture(texture);
    if (texture && texture->base()) texture->base()->setOnRestore([this] { restoreTexture(); });
}

GpuImage::~GpuImage() {
    // The hook captures a bare this, and a shared texture can outlive the image, so the hook must
    // go first.
    dropRestoreHook();
}

void GpuImage::restoreTexture() {
    const auto& tex = texture();
    if (tex && tex->base() && _sourceBitmapData) tex->base()->uploadBitmapData(*_sourceBitmapData);
}

void GpuImage::dropRestoreHook() {
    if (texture() && texture()->base()) texture()->base()->setOnRestore(nullptr);
}

void GpuImage::cleanUp() {
    _cleaned = true;
    if (m_canClean && _sourceBitmapData) _sourceBitmapData->dispose();
    _sourceBitmapData.reset();
    dropRestoreHook();
}

void GpuImage::logError(const std::exception& error, const platform::Value&, unsigned) const {
    Log::logException(error);
}

}  // namespace core
