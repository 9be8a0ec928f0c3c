#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/mvc/Injectable.h"

namespace platform::mvc {

// Base of what the injector owns (services, models): it gets the context's bus.
class Actor : public Injectable {
public:
    void injectFields(Injector& injector) override;

    const std::shared_ptr<events::EventDispatcher>& eventDispatcher() const { return eventDispatcher_; }
    void setEventDispatcher(std::shared_ptr<events::EventDispatcher> bus) { eventDispatcher_ = std::move(bus); }

    // Dispatches on the bus when anything listens for the type; true unless the default was prevented.
    bool dispatch(const events::EventPtr& event);

protected:
    std::shared_ptr<events::EventDispatcher> eventDispatcher_;
};

}  // namespace platform::mvc
