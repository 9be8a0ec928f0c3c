#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace platform::mvc {

// One event bus with its injector, command map and mediator map. The injector answers the bus
// (EventDispatcher), the injector, both maps and the context view (DisplayObjectContainer).
// With automatic start-up, startup() runs when the context view arrives on the stage; a context
// whose view is already on stage, or that has none, is started by its owner.
class Context {
public:
    explicit Context(std::shared_ptr<display::DisplayObjectContainer> contextView = nullptr, bool autoStartup = true);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Dispatches STARTUP_COMPLETE of ContextEvent; subclasses map first, then call it.
    virtual void startup();
    // Dispatches SHUTDOWN_COMPLETE of ContextEvent.
    virtual void shutdown();

    const std::shared_ptr<events::EventDispatcher>& eventDispatcher() const { return bus_; }
    const std::shared_ptr<Injector>& injector() const { return injector_; }
    const std::shared_ptr<CommandMap>& commandMap() const { return commandMap_; }
    const std::shared_ptr<MediatorMap>& mediatorMap() const { return mediatorMap_; }
    const std::shared_ptr<display::DisplayObjectContainer>& contextView() const { return contextView_; }

    bool dispatchEvent(const events::EventPtr& event);

private:
    std::shared_ptr<events::EventDispatcher> bus_;
    std::shared_ptr<display::DisplayObjectContainer> contextView_;
    std::shared_ptr<Injector> injector_;
    std::shared_ptr<CommandMap> commandMap_;
    std::shared_ptr<MediatorMap> mediatorMap_;
    events::ListenerId autoStartupListener_ = 0;
};

}  // namespace platform::mvc
