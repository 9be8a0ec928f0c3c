#pragma once

#include "core/events/GameEvent.h"

namespace core {

// What the asset loader announces on the bus for each finished URL.
class AssetLoaderEvent : public GameEvent {
public:
    static constexpr const char* LOAD_COMPLETE = "AssetLoaderEvent.loadComplete";
    static constexpr const char* LOAD_FAIL = "AssetLoaderEvent.loadFail";

    explicit AssetLoaderEvent(std::string type, std::shared_ptr<EventDataVO> eventData = nullptr, bool bubbles = false,
                              bool cancelable = false)
        : GameEvent(std::move(type), std::move(eventData), bubbles, cancelable) {}
};

}  // namespace core
