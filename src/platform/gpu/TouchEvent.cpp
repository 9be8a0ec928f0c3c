/*
 * Finds a touch by climbing from its target through the parents, so touches on a container's
 * descendants count as its own.
 */
#include "platform/gpu/TouchEvent.h"

#include "platform/gpu/Container.h"

namespace platform::gpu {

const Touch* TouchEvent::getTouch(const Node& target, std::optional<TouchPhase> phase) const {
    for (const Touch& t : touches_) {
        if (phase && t.phase != *phase) continue;
        for (const Node* n = t.target; n; n = n->parent())
            if (n == &target) return &t;
    }
    return nullptr;
}

}  // namespace platform::gpu
