#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/mvc/Injectable.h"

namespace platform::mvc {

class CommandMap;
class MediatorMap;

// Base of commands: made by the command map for one event, filled, then executed. The maps and
// the injector are held weakly: they own the command while it is detained.
class Command : public Injectable, public std::enable_shared_from_this<Command> {
public:
    void injectFields(Injector& injector) override;
    virtual void execute() {}

    // The event the command was made for (set by the command map before injection).
    events::EventPtr event;
    template <typename E>
    std::shared_ptr<E> eventAs() const {
        return std::dynamic_pointer_cast<E>(event);
    }

    std::shared_ptr<Injector> injector() const { return injector_.lock(); }
    std::shared_ptr<CommandMap> commandMap() const { return commandMap_.lock(); }
    std::shared_ptr<MediatorMap> mediatorMap() const { return mediatorMap_.lock(); }
    const std::shared_ptr<display::DisplayObjectContainer>& contextView() const { return contextView_; }
    const std::shared_ptr<events::EventDispatcher>& eventDispatcher() const { return eventDispatcher_; }

    // Dispatches on the bus when anything listens for the type.
    bool dispatch(const events::EventPtr& event);

protected:
    std::shared_ptr<events::EventDispatcher> eventDispatcher_;
    std::weak_ptr<Injector> injector_;
    std::weak_ptr<CommandMap> commandMap_;
    std::weak_ptr<MediatorMap> mediatorMap_;
    std::shared_ptr<display::DisplayObjectContainer> contextView_;
};

}  // namespace platform::mvc
