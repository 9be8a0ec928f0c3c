/*
 * Swaps an image's texture and takes its bounds from the texture's size, at the local origin.
 */
#include "platform/gpu/Image.h"

namespace platform::gpu {

void Image::setTexture(TexturePtr t) {
    texture_ = std::move(t);
}

display::Rectangle Image::localBounds() const {
    if (!texture_) return {};
    return {0, 0, double(texture_->width()), double(texture_->height())};
}

}  // namespace platform::gpu
