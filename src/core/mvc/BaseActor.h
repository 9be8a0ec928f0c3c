#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/interfaces/ICleanable.h"
#include "core/mvc/BusListeners.h"
#include "core/mvc/LogPrefix.h"
#include "core/utils/Log.h"
#include "platform/mvc/Actor.h"
#include "platform/mvc/Injector.h"

namespace core {

// Base of everything the injector owns (services, models, connectors). Once the injector has
// built it, it asks for the injector on the bus and then runs postConstruct; it cleans itself up
// on the context shutdown.
class BaseActor : public platform::mvc::Actor, public ICleanable {
public:
    BaseActor();

    int uniqId() const { return _uniqId; }
    // Actors report nothing.
    void logError(const platform::Value& error = platform::Value(nullptr),
                  const platform::Value& data = platform::Value(nullptr), unsigned severity = 2) const;
    void logError(const std::exception& error, const platform::Value& data = platform::Value(nullptr),
                  unsigned severity = 2) const;

    // The post-construct step: dispatches GetInjectorEvent, whose callback stores the injector and
    // then runs postConstruct.
    void initActor();
    void injectionComplete() override { initActor(); }

    // The injector's instance, or null when that mapping does not exist.
    template <typename T>
    std::shared_ptr<T> getInjectedInstance(const std::string& name = "") const {
        auto injector = _injector.lock();
        return injector ? injector->getInstance<T>(name) : nullptr;
    }
    std::shared_ptr<void> getInjectedInstance(platform::mvc::ClassRef type, const std::string& name = "") const;

    // Subclasses call the base first, then fetch their collaborators.
    virtual void postConstruct();
    void cleanUpListener(platform::events::Event& event);

    // Registering twice still gives one call per tick.
    void registerToTimer();
    void deregisterFromTimer();
    virtual void timerListener(GameEvent& event) { (void)event; }

    // Listen on the context's bus (not on the actor).
    platform::events::ListenerId addEventListener(const std::string& type, platform::events::Listener listener,
                                                  bool useCapture = false, int priority = 0);
    bool removeEventListener(platform::events::ListenerId id);

    template <typename... A>
    void log(const A&... values) const {
        Log::log(LogPrefix::line(className(), {platform::Value(values)...}));
    }

    // Subclasses release their own resources, then call it.
    void cleanUp() override;
    bool isCleaned() const { return _cleaned; }
    // The class name without package: the log prefix.
    const std::string& className() const;

protected:
    std::shared_ptr<platform::mvc::Injector> injector() const { return _injector.lock(); }

    int _uniqId;
    std::weak_ptr<platform::mvc::Injector> _injector;
    bool _cleaned = false;

private:
    mutable std::string _className;
    BusListeners _listeners;
    platform::events::ListenerId _shutdownListener = 0;
    platform::events::ListenerId _timerListener = 0;
};

}  // namespace core
