#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/ConcreteTexture.h"
#include "platform/gpu/Stage.h"
#include "platform/render/CompositeOp.h"
#include "platform/render/RasterCache.h"

namespace platform::render {

// Turns the GPU scene graph into composite steps, its stage mapped onto the frame by the
// viewport; each image's scaled pixels are kept between frames.
class GpuRenderer {
public:
    // What one image step was made of; a frame repaints where these differ from the last frame's.
    struct Drawn {
        const gpu::Node* node = nullptr;
        const gpu::ConcreteTexture* texture = nullptr;
        std::uint64_t textureVersion = 0;
        display::Matrix matrix;
        std::uint8_t alpha = 0;
        bool smoothing = false;
        IntRect area;
        bool operator==(const Drawn&) const = default;
    };

    static void build(const gpu::Stage& stage, const IntRect& frame, RasterCache& cache, std::uint64_t frameNumber,
                      std::vector<CompositeOp>& ops, std::vector<Drawn>& drawn);
};

}  // namespace platform::render
