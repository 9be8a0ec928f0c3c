#pragma once

#include "core/events/GameEvent.h"
#include "core/events/mvc/DynamicMediatorsMapVO.h"

namespace core {

// Asks to bind or unbind view classes to mediator classes at run time.
class DynamicMediatorsMapEvent : public GameEvent {
public:
    static constexpr const char* MAP = "DynamicMediatorsMapEvent.map";
    static constexpr const char* UNMAP = "DynamicMediatorsMapEvent.unmap";

    DynamicMediatorsMapEvent(std::string type, ViewMediatorPairs pairs)
        : GameEvent(std::move(type), std::make_shared<DynamicMediatorsMapVO>(std::move(pairs))) {}

    std::shared_ptr<DynamicMediatorsMapVO> mediatorsData() const { return eventDataAs<DynamicMediatorsMapVO>(); }
};

}  // namespace core
