/*
 * Settles the payload in two steps: the native cast first, then a fresh wrapper if that leaves
 * null.
 */
#include "core/events/GameEvent.h"

namespace core {

GameEvent::GameEvent(std::string type, const platform::Value& data, bool bubbles, bool cancelable)
    : FlashEvent(std::move(type), bubbles, cancelable) {
    if (data.isNative()) _eventData = data.native<EventDataVO>();
    if (!_eventData) _eventData = std::make_shared<EventDataVO>(data);
}

}  // namespace core
