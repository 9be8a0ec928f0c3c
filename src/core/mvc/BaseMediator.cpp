/*
 * Links a view to the context's bus. onRegister listens on the view for wrapper events, and relay
 * takes the inner event out and dispatches it on the bus. The injector arrives separately, through
 * a request that postConstruct sends. Removal first undoes the relay and then runs the framework's
 * own step.
 */
#include "core/mvc/BaseMediator.h"

#include "core/events/mvc/GetInjectorEvent.h"
#include "core/utils/Log.h"

namespace core {

void BaseMediator::onRegister() {
    // A view component that is not a BaseView gives null here, and then nothing is relayed.
    _view = std::dynamic_pointer_cast<BaseView>(getViewComponent());
    // The listener check keeps a second registration from relaying each event twice.
    if (!_view || _relayListener) return;
    _relayListener =
        _view->addEventListener(BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) { relay(e); });
}

void BaseMediator::relay(platform::events::Event& event) {
    auto* wrapper = dynamic_cast<GameEvent*>(&event);
    if (!wrapper || !eventDispatcher_) return;
    // This is the counterpart of BaseView::dispatchContextEvent, which stores the event as a
    // native value in the payload; the two must agree on that form. A payload without such an
    // event is dropped.
    if (auto inner = wrapper->eventData()->data().native<FlashEvent>()) eventDispatcher_->dispatchEvent(inner);
}

void BaseMediator::postConstruct() {
    // Unlike BaseActor, nothing further runs once the injector has arrived.
    dispatch(std::make_shared<GetInjectorEvent>(platform::Callback(
        [this](const platform::Value& injector) { _injector = injector.native<platform::mvc::Injector>(); })));
}

std::shared_ptr<void> BaseMediator::getInjectedInstance(platform::mvc::ClassRef type, const std::string& name) const {
    auto injector = _injector.lock();
    return injector ? injector->getInstance(type, name) : nullptr;
}

platform::events::ListenerId BaseMediator::addEventListener(const std::string& type,
                                                            platform::events::Listener listener, bool useCapture,
                                                            int priority) {
    return _listeners.add(eventDispatcher_, type, std::move(listener), useCapture, priority);
}

bool BaseMediator::removeEventListener(platform::events::ListenerId id) {
    return _listeners.remove(id);
}

void BaseMediator::onRemove() {
    cleanUp();
    Mediator::onRemove();
}

void BaseMediator::logError(const std::exception& error, const platform::Value&, unsigned) const {
    Log::logException(error);
}

void BaseMediator::logError(const platform::Value&, const platform::Value&, unsigned) const {}

// The listener sits on the view, so it must be removed before the pointer is reset. Running this
// twice does no harm, as both members are empty by then. Bus listeners stay until they are removed
// or the mediator is destroyed.
void BaseMediator::cleanUp() {
    if (_view && _relayListener) _view->removeEventListener(_relayListener);
    _relayListener = 0;
    _view.reset();
}

const std::string& BaseMediator::className() const {
    if (_className.empty()) _className = LogPrefix::shortClassName(typeid(*this));
    return _className;
}

}  // namespace core
