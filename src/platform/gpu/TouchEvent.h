#pragma once

#include <optional>
#include <vector>

#include "platform/events/Event.h"
#include "platform/gpu/Touch.h"

namespace platform::gpu {

// The one touch event of the GPU stage; it bubbles from the touched node to the stage.
class TouchEvent : public events::Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch whose target is `target` or one of its descendants (and in `phase`, when given).
    const Touch* getTouch(const Node& target, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const Node& target) const { return getTouch(target) != nullptr; }

private:
    std::vector<Touch> touches_;
};

}  // namespace platform::gpu
