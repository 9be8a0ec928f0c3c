/*
 * Carries a GameTimerVO over the context bus, from the constructor to vo().
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/vo/GameTimerVO.h"

namespace core {

// The game timer's tick on the context bus.
class GameTimerEvent : public GameEvent {
public:
    static constexpr const char* TIMER = "GameTimerEvent.timer";

    // A null vo is replaced here, because the base would substitute a plain EventDataVO and vo()
    // would then return null.
    explicit GameTimerEvent(std::string type, std::shared_ptr<GameTimerVO> vo = nullptr, bool bubbles = false,
                            bool cancelable = false)
        : GameEvent(std::move(type), vo ? std::move(vo) : std::make_shared<GameTimerVO>(), bubbles, cancelable) {}

    std::shared_ptr<GameTimerVO> vo() const { return eventDataAs<GameTimerVO>(); }
};

}  // namespace core
