#pragma once

#include "platform/gpu/Container.h"

namespace platform::gpu {

// The plain container node that own GPU classes derive from.
class Sprite : public Container {};

}  // namespace platform::gpu
