#pragma once

#include <memory>

#include "core/events/GameEvent.h"

namespace core {

class GpuSprite;

// The tap of a GpuSprite. Its current target is the sprite that was tapped, not the dispatcher
// that delivers it, so one listener on several sprites tells them apart.
class GpuMouseEvent : public GameEvent {
public:
    static constexpr const char* CLICK = "GpuMouseEvent.click";

    GpuMouseEvent(std::string type, GpuSprite* target, std::shared_ptr<EventDataVO> data = nullptr)
        : GameEvent(std::move(type), std::move(data)),
          _target(target) {}

    GpuSprite* currentTarget() const { return _target; }
    GpuSprite* sprite() const { return _target; }

private:
    GpuSprite* _target;
};

}  // namespace core
