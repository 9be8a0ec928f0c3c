/*
 * Gives a mediator its bus, mediator map and context view from the injector, and sends its events
 * on that bus.
 */
#include "platform/mvc/Mediator.h"

#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace platform::mvc {

void Mediator::injectFields(Injector& injector) {
    Injectable::injectFields(injector);
    eventDispatcher_ = injector.getInstance<events::EventDispatcher>();
    mediatorMap_ = injector.getInstance<MediatorMap>();
    contextView_ = injector.getInstance<display::DisplayObjectContainer>();
}

bool Mediator::dispatch(const events::EventPtr& event) {
    // A false result can come from here, with nothing dispatched, or from dispatchEvent itself.
    if (!eventDispatcher_ || !event || !eventDispatcher_->hasEventListener(event->type())) return false;
    return eventDispatcher_->dispatchEvent(event);
}

}  // namespace platform::mvc
