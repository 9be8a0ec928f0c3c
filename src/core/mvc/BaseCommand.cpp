/*
 * Controls how long a command lives by means of a counter. init has the command map hold the
 * command, and setting the counter below 1 runs cleanUp, which makes the map let go. Timer ticks,
 * injector lookups and command mappings are there for commands that go on working after execute.
 */
#include "core/mvc/BaseCommand.h"

#include "core/events/mvc/DynamicCommandMapEvent.h"
#include "core/utils/Log.h"
#include "platform/mvc/CommandMap.h"

namespace core {

void BaseCommand::init() {
    // shared_from_this needs an existing shared owner, so init must not be called from a
    // constructor.
    if (auto map = commandMap()) map->detain(shared_from_this());
}

void BaseCommand::execute() {
    // With the counter untouched at 0 this ends the command at once; if a subclass has raised it
    // to 1 before, the command stays held.
    setDetainCounter(_detainCounter);
}

void BaseCommand::cleanUp() {
    // The map's hold may be the last one, so code that runs after this should not rely on the
    // command still existing.
    if (auto map = commandMap()) map->release(this);
}

void BaseCommand::release() {
    setDetainCounter(0);
}

// Going from 2 to 1 keeps the command, and going to 0 ends it. Each call with a value below 1 runs
// cleanUp again, so overrides must bear being called twice.
void BaseCommand::setDetainCounter(int value) {
    _detainCounter = value;
    if (_detainCounter < 1) cleanUp();
}

void BaseCommand::registerToTimer() {
    if (_timerListener) return;
    _timerListener = _listeners.add(eventDispatcher_, BusListeners::TIMER_TICK, [this](platform::events::Event& e) {
        if (auto* tick = dynamic_cast<GameEvent*>(&e)) timerListener(*tick);
    });
}

void BaseCommand::deregisterFromTimer() {
    _listeners.remove(_timerListener);
    _timerListener = 0;
}

// The mapping is requested by an event on the bus, not made on the command map directly.
void BaseCommand::mapCommand(const std::string& eventType, platform::mvc::ClassRef commandClass,
                             platform::mvc::ClassRef eventClass, bool oneShot) {
    dispatch(std::make_shared<DynamicCommandMapEvent>(DynamicCommandMapEvent::MAP, eventType, commandClass, eventClass,
                                                      oneShot));
}

void BaseCommand::unmapCommand(const std::string& eventType, platform::mvc::ClassRef commandClass,
                               platform::mvc::ClassRef eventClass) {
    dispatch(
        std::make_shared<DynamicCommandMapEvent>(DynamicCommandMapEvent::UN_MAP, eventType, commandClass, eventClass));
}

std::shared_ptr<void> BaseCommand::getInjectedInstance(platform::mvc::ClassRef type, const std::string& name) const {
    auto injector = injector_.lock();
    return injector ? injector->getInstance(type, name) : nullptr;
}

void BaseCommand::logError(const std::exception& error, const platform::Value&, unsigned) const {
    Log::log("[" + className() + "] - ERROR - " + error.what());
    Log::logException(error);
}

// Both values are ignored; only the fact that an error occurred is reported.
void BaseCommand::logError(const platform::Value&, const platform::Value&, unsigned) const {
    Log::logException();
}

const std::string& BaseCommand::className() const {
    if (_className.empty()) _className = LogPrefix::shortClassName(typeid(*this));
    return _className;
}

}  // namespace core
