#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The root of the display tree: its own stage.
class Stage : public DisplayObjectContainer {
public:
    Stage() { stage_ = this; }
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform::display
