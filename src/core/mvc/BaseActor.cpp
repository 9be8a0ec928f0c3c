/*
 * Connects an actor to the injector and the context's bus. initActor sends a request over the bus;
 * the callback stores the injector and runs postConstruct, which listens for the context shutdown,
 * and that event leads to cleanUp. Before the callback has run, injector lookups give null.
 */
#include "core/mvc/BaseActor.h"

#include "core/events/mvc/GetInjectorEvent.h"
#include "core/utils/Runtime.h"

namespace core {

BaseActor::BaseActor() : _uniqId(Runtime::getUniqueId()) {}

void BaseActor::logError(const platform::Value&, const platform::Value&, unsigned) const {}

void BaseActor::logError(const std::exception&, const platform::Value&, unsigned) const {}

void BaseActor::initActor() {
    dispatch(std::make_shared<GetInjectorEvent>(platform::Callback([this](const platform::Value& injector) {
        _injector = injector.native<platform::mvc::Injector>();
        postConstruct();
    })));
}

std::shared_ptr<void> BaseActor::getInjectedInstance(platform::mvc::ClassRef type, const std::string& name) const {
    // The injector is held weakly, so an actor does not keep it alive; null comes back once it is
    // gone.
    auto injector = _injector.lock();
    return injector ? injector->getInstance(type, name) : nullptr;
}

void BaseActor::postConstruct() {
    // A repeated call adds no second shutdown listener.
    if (_shutdownListener) return;
    _shutdownListener = _listeners.add(eventDispatcher_, GameEvent::CLEANUP_FOR_CONTEXT_SHUTDOWN,
                                       [this](platform::events::Event& e) { cleanUpListener(e); });
}

void BaseActor::cleanUpListener(platform::events::Event&) {
    cleanUp();
}

void BaseActor::registerToTimer() {
    if (_timerListener) return;
    _timerListener = _listeners.add(eventDispatcher_, BusListeners::TIMER_TICK, [this](platform::events::Event& e) {
        // An event of this type that is not a GameEvent is ignored.
        if (auto* tick = dynamic_cast<GameEvent*>(&e)) timerListener(*tick);
    });
}

void BaseActor::deregisterFromTimer() {
    _listeners.remove(_timerListener);
    // Zero means not registered, which lets registerToTimer add the listener again.
    _timerListener = 0;
}

platform::events::ListenerId BaseActor::addEventListener(const std::string& type, platform::events::Listener listener,
                                                         bool useCapture, int priority) {
    return _listeners.add(eventDispatcher_, type, std::move(listener), useCapture, priority);
}

bool BaseActor::removeEventListener(platform::events::ListenerId id) {
    return _listeners.remove(id);
}

// Once this has run, injector lookups give null, so subclasses must finish work that needs them
// first. Listeners added through addEventListener stay until they are removed or the actor is
// destroyed.
void BaseActor::cleanUp() {
    _cleaned = true;
    _listeners.remove(_shutdownListener);
    _shutdownListener = 0;
    deregisterFromTimer();
    _injector.reset();
}

// The name comes from the dynamic type and is then cached. A first call from a base constructor
// would therefore cache the base's name for good.
const std::string& BaseActor::className() const {
    if (_className.empty()) _className = LogPrefix::shortClassName(typeid(*this));
    return _className;
}

}  // namespace core
