/*
 * Fetches the shared event bus during injection and sends events through it.
 */
#include "platform/mvc/Actor.h"

#include "platform/mvc/Injector.h"

namespace platform::mvc {

void Actor::injectFields(Injector& injector) {
    Injectable::injectFields(injector);
    eventDispatcher_ = injector.getInstance<events::EventDispatcher>();
}

bool Actor::dispatch(const events::EventPtr& event) {
    // Without a bus, an event or a listener the answer is false, the same as for a prevented
    // default.
    if (!eventDispatcher_ || !event || !eventDispatcher_->hasEventListener(event->type())) return false;
    return eventDispatcher_->dispatchEvent(event);
}

}  // namespace platform::mvc
