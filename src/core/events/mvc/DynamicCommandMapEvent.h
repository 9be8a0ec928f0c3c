/*
 * Describes one command binding in the event's own fields; the inherited payload just wraps null,
 * so listeners read the accessors here instead of eventData().
 */
#pragma once

#include "core/events/GameEvent.h"
#include "platform/mvc/ClassRef.h"

namespace core {

// Asks to bind or unbind an event type to a command class at run time.
class DynamicCommandMapEvent : public GameEvent {
public:
    static constexpr const char* MAP = "DynamicCommandMapEvent.map";
    static constexpr const char* UN_MAP = "DynamicCommandMapEvent.unMap";

    // Two types are in play: type is the request, eventType the one to bind. With MAP and
    // GameTimerEvent::TIMER, type() gives "DynamicCommandMapEvent.map" and eventType() gives
    // "GameTimerEvent.timer".
    DynamicCommandMapEvent(std::string type, std::string eventType, platform::mvc::ClassRef commandClass,
                           platform::mvc::ClassRef eventClass = {}, bool oneShot = false)
        : GameEvent(std::move(type)),
          _eventType(std::move(eventType)),
          _commandClass(commandClass),
          _eventClass(eventClass),
          _oneShot(oneShot) {}

    const std::string& eventType() const { return _eventType; }
    platform::mvc::ClassRef commandClass() const { return _commandClass; }
    platform::mvc::ClassRef eventClass() const { return _eventClass; }
    bool oneShot() const { return _oneShot; }

private:
    std::string _eventType;
    platform::mvc::ClassRef _commandClass;
    platform::mvc::ClassRef _eventClass;
    bool _oneShot;
};

}  // namespace core
