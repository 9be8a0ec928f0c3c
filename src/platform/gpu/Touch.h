#pragma once

#include "platform/display/Point.h"
#include "platform/gpu/TouchPhase.h"

namespace platform::gpu {

class Node;

// One finger (or the mouse) on the GPU stage, in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0, globalY = 0;
    double previousGlobalX = 0, previousGlobalY = 0;
    double timestamp = 0;  // ms of the host clock
    Node* target = nullptr;

    display::Point getLocation(const Node& space) const;
};

}  // namespace platform::gpu
