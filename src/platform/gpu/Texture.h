#pragma once

#include <memory>

#include "platform/gpu/ConcreteTexture.h"

namespace platform::gpu {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A texture as images use it; its base (root) texture holds the pixels.
class Texture {
public:
    explicit Texture(std::shared_ptr<ConcreteTexture> base) : base_(std::move(base)) {}

    // Null when the bitmap is missing or disposed. Mipmaps are not made (the flag is accepted).
    static TexturePtr fromBitmapData(const display::BitmapData* data, bool generateMipMaps = false);

    int width() const { return base_->width(); }
    int height() const { return base_->height(); }
    const std::shared_ptr<ConcreteTexture>& base() const { return base_; }
    void dispose() { base_->dispose(); }

private:
    std::shared_ptr<ConcreteTexture> base_;
};

}  // namespace platform::gpu
