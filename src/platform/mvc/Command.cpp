/*
 * Fetches a command's collaborators from the injector, each left null when it has no mapping, and
 * sends events on the bus it got that way.
 */
#include "platform/mvc/Command.h"

#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace platform::mvc {

void Command::injectFields(Injector& injector) {
    Injectable::injectFields(injector);
    eventDispatcher_ = injector.getInstance<events::EventDispatcher>();
    injector_ = injector.getInstance<Injector>();
    commandMap_ = injector.getInstance<CommandMap>();
    mediatorMap_ = injector.getInstance<MediatorMap>();
    contextView_ = injector.getInstance<display::DisplayObjectContainer>();
}

bool Command::dispatch(const events::EventPtr& event) {
    // False from here means nothing was sent: no bus, no event, or no listener for its type.
    if (!eventDispatcher_ || !event || !eventDispatcher_->hasEventListener(event->type())) return false;
    return eventDispatcher_->dispatchEvent(event);
}

}  // namespace platform::mvc
