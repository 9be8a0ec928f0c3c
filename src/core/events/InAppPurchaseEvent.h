#pragma once

#include "core/events/GameEvent.h"

namespace core {

// A request to the device's billing service.
class InAppPurchaseEvent : public GameEvent {
public:
    static constexpr const char* PURCHASE = "InAppPurchaseEvent.makePurchase";

    explicit InAppPurchaseEvent(std::string type, std::shared_ptr<EventDataVO> payload = nullptr)
        : GameEvent(std::move(type), std::move(payload)) {}
};

}  // namespace core
