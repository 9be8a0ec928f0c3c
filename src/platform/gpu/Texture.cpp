/*
 * Uploads a bitmap's pixels into a new base texture of the same size and wraps it for images.
 */
#include "platform/gpu/Texture.h"

namespace platform::gpu {

TexturePtr Texture::fromBitmapData(const display::BitmapData* data, bool) {
    if (!data || data->isDisposed()) return nullptr;
    auto base = std::make_shared<ConcreteTexture>(data->width(), data->height());
    base->uploadBitmapData(*data);
    return std::make_shared<Texture>(base);
}

}  // namespace platform::gpu
