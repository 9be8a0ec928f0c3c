#pragma once

#include "platform/gpu/Sprite.h"

namespace core {

// The root class the GPU scene graph is started with; nothing relies on its instance.
class GpuRootClass : public platform::gpu::Sprite {};

}  // namespace core
