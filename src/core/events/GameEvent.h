#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "core/events/FlashEvent.h"
#include "core/vo/EventDataVO.h"

namespace core {

// The framework event: a type and a payload that is never null. A payload that is an
// EventDataVO (or derived) is used as it is; any other data, null included, is wrapped in a new
// EventDataVO.
class GameEvent : public FlashEvent {
public:
    static constexpr const char* CONTEXT_INIT_COMPLETE = "GameEvent.contextInitComplete";
    static constexpr const char* RELOAD = "GameEvent.reload";
    static constexpr const char* REGISTER_FONTS = "GameEvent.registerFonts";
    static constexpr const char* CLEANUP_FOR_CONTEXT_SHUTDOWN = "GameEvent.cleanUpForContextShutdown";
    static constexpr const char* LOG_ANALYTICS = "GameEvent.logAnalytics";
    static constexpr const char* LOG_ERROR = "GameEvent.logError";
    static constexpr const char* SHOW_GDPR = "GameEvent.showGDPR";

    explicit GameEvent(std::string type, const platform::Value& data = platform::Value(nullptr), bool bubbles = false,
                       bool cancelable = false);

    template <std::derived_from<EventDataVO> VO>
    GameEvent(std::string type, std::shared_ptr<VO> data, bool bubbles = false, bool cancelable = false)
        : FlashEvent(std::move(type), bubbles, cancelable),
          _eventData(std::move(data)) {
        if (!_eventData) _eventData = std::make_shared<EventDataVO>();
    }

    const std::shared_ptr<EventDataVO>& eventData() const { return _eventData; }
    // The payload as the class its sender built it as, or null.
    template <typename VO>
    std::shared_ptr<VO> eventDataAs() const {
        return std::dynamic_pointer_cast<VO>(_eventData);
    }

private:
    std::shared_ptr<EventDataVO> _eventData;
};

}  // namespace core
