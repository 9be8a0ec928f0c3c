/*
 * Converts a touch's stage position into the local coordinates of a given node.
 */
#include "platform/gpu/Touch.h"

#include "platform/gpu/Node.h"

namespace platform::gpu {

display::Point Touch::getLocation(const Node& space) const {
    return space.globalToLocal({globalX, globalY});
}

}  // namespace platform::gpu
