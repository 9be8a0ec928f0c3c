/*
 * Wraps the event in a second one that is dispatched on the view itself, where BaseMediator::relay
 * unwraps it.
 */
#include "core/mvc/BaseView.h"

namespace core {

void BaseView::dispatchContextEvent(const std::shared_ptr<GameEvent>& event) {
    auto payload = std::make_shared<EventDataVO>(platform::Value::native(event));
    dispatchEvent(std::make_shared<GameEvent>(DISPATCH_CONTEXT_EVENT, payload));
}

}  // namespace core
