#pragma once

#include "platform/gpu/Node.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

// A node that shows a texture at its pixel size; an image without texture shows nothing.
class Image : public Node {
public:
    explicit Image(TexturePtr texture = nullptr) : texture_(std::move(texture)) {}

    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr t);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }

    display::Rectangle localBounds() const override;

private:
    TexturePtr texture_;
    bool smoothing_ = true;
};

}  // namespace platform::gpu
