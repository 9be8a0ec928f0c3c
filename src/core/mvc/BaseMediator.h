#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "core/mvc/BaseView.h"
#include "core/mvc/BusListeners.h"
#include "core/mvc/LogPrefix.h"
#include "core/utils/Log.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Mediator.h"

namespace core {

// Base of mediators: gets the injector after construction, takes its view as a BaseView and puts
// every event the view wraps for the context on the bus; cleans up when removed.
class BaseMediator : public platform::mvc::Mediator, public ICleanable {
public:
    // Takes the view and relays its context events. Subclasses call it first.
    void onRegister() override;
    // The post-construct step: dispatches GetInjectorEvent, whose callback stores the injector.
    void postConstruct();
    void injectionComplete() override { postConstruct(); }

    template <typename T>
    std::shared_ptr<T> getInjectedInstance(const std::string& name = "") const {
        auto injector = _injector.lock();
        return injector ? injector->getInstance<T>(name) : nullptr;
    }
    std::shared_ptr<void> getInjectedInstance(platform::mvc::ClassRef type, const std::string& name = "") const;

    // Listen on the context's bus.
    platform::events::ListenerId addEventListener(const std::string& type, platform::events::Listener listener,
                                                  bool useCapture = false, int priority = 0);
    bool removeEventListener(platform::events::ListenerId id);

    // cleanUp, then the framework's own removal step.
    void onRemove() override;

    // Only error objects are reported.
    void logError(const std::exception& error, const platform::Value& data = platform::Value(nullptr),
                  unsigned severity = 2) const;
    void logError(const platform::Value& error = platform::Value(nullptr),
                  const platform::Value& data = platform::Value(nullptr), unsigned severity = 2) const;

    template <typename... A>
    void log(const A&... values) const {
        Log::log(LogPrefix::line(className(), {platform::Value(values)...}));
    }

    // Stops relaying the view's events and drops the view. Subclasses remove their own
    // listeners and call it.
    void cleanUp() override;
    const std::string& className() const;

protected:
    std::shared_ptr<platform::mvc::Injector> injector() const { return _injector.lock(); }

    std::weak_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<BaseView> _view;

private:
    void relay(platform::events::Event& event);

    mutable std::string _className;
    BusListeners _listeners;
    platform::events::ListenerId _relayListener = 0;
};

}  // namespace core
