#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The basic container that views derive from.
class Sprite : public DisplayObjectContainer {};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform::display
