/*
 * Wires one bus, injector, command map and mediator map together and publishes them as injector
 * values, so that commands and mediators can request them. If the view is not yet on the stage, a
 * listener on it defers startup until it arrives. startup and shutdown themselves just announce
 * completion on the bus.
 */
#include "platform/mvc/Context.h"

#include "platform/display/DisplayEvent.h"
#include "platform/mvc/ContextEvent.h"

namespace platform::mvc {

// Both maps keep a plain reference to the injector, so injector_ must stay declared ahead of them:
// members are built in declaration order and destroyed in reverse.
Context::Context(std::shared_ptr<display::DisplayObjectContainer> contextView, bool autoStartup)
    : bus_(std::make_shared<events::EventDispatcher>()),
      contextView_(std::move(contextView)),
      injector_(std::make_shared<Injector>()),
      commandMap_(std::make_shared<CommandMap>(bus_, *injector_)),
      mediatorMap_(std::make_shared<MediatorMap>(contextView_, *injector_)) {
    injector_->mapValue<events::EventDispatcher>(bus_);
    injector_->mapValue<CommandMap>(commandMap_);
    injector_->mapValue<MediatorMap>(mediatorMap_);
    // Without a view, a request for DisplayObjectContainer answers null.
    if (contextView_) injector_->mapValue<display::DisplayObjectContainer>(contextView_);
    if (autoStartup && contextView_ && !contextView_->stage()) {
        autoStartupListener_ =
            contextView_->addEventListener(display::DisplayEvent::ADDED_TO_STAGE, [this](events::Event& e) {
                if (e.target() != contextView_.get()) return;
                // Removed before startup runs, so a view that later leaves and re-enters the stage
                // does not start the context twice.
                contextView_->removeEventListener(autoStartupListener_);
                startup();
            });
    }
}

Context::~Context() {
    // The listener captures this, and the view may outlive the context. An id of 0 means none was
    // added.
    if (contextView_ && autoStartupListener_) contextView_->removeEventListener(autoStartupListener_);
}

void Context::startup() {
    dispatchEvent(std::make_shared<events::Event>(ContextEvent::STARTUP_COMPLETE));
}

void Context::shutdown() {
    dispatchEvent(std::make_shared<events::Event>(ContextEvent::SHUTDOWN_COMPLETE));
}

bool Context::dispatchEvent(const events::EventPtr& event) {
    return bus_->dispatchEvent(event);
}

}  // namespace platform::mvc
