#pragma once

#include <exception>

#include "core/interfaces/ICleanable.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Image.h"
#include "platform/value/Value.h"

namespace core {

// A GPU-layer image made from a bitmap that it keeps for its whole life, so that the texture can
// be uploaded again after the GPU context was lost.
class GpuImage : public platform::gpu::Image, public ICleanable {
public:
    // With a bitmap and no texture, a texture is made from the bitmap (no mipmaps). Without any
    // usable texture the image is empty and has no restore hook. canClean: the image owns the
    // bitmap and releases its pixels in cleanUp.
    explicit GpuImage(platform::display::BitmapDataPtr bitmap = nullptr, platform::gpu::TexturePtr texture = nullptr,
                      bool canClean = true);
    ~GpuImage() override;

    void cleanUp() override;
    bool isCleaned() const { return _cleaned; }
    void setEnabled(bool v) { setTouchable(v); }
    const platform::display::BitmapDataPtr& sourceBitmapData() const { return _sourceBitmapData; }

protected:
    void logError(const std::exception& error, const platform::Value& ignored = platform::Value(nullptr),
                  unsigned severity = 2) const;

    bool _cleaned = false;
    platform::display::BitmapDataPtr _sourceBitmapData;
    bool m_canClean;

private:
    void restoreTexture();
    void dropRestoreHook();
};

}  // namespace core
