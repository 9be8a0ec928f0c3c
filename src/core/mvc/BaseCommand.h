#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/interfaces/ICleanable.h"
#include "core/mvc/BusListeners.h"
#include "core/mvc/LogPrefix.h"
#include "core/utils/Log.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Injector.h"

namespace core {

// Base of commands. The command map holds a command from its construction until its detain
// counter is set below 1: a command that finishes inside execute calls the base execute (or
// release); one that waits raises the counter first and lowers it (or releases) when done.
class BaseCommand : public platform::mvc::Command, public ICleanable {
public:
    // The post-construct step: asks the command map to hold the command.
    void init();
    void injectionComplete() override { init(); }

    // Stores the counter's own value, which ends the command when it is below 1.
    void execute() override;
    // Asks the command map to drop its hold. Overrides must call it.
    void cleanUp() override;
    // Sets the counter to 0. Overrides do their final work, then call it.
    virtual void release();

    void registerToTimer();
    void deregisterFromTimer();
    virtual void timerListener(GameEvent& event) { (void)event; }

    void mapCommand(const std::string& eventType, platform::mvc::ClassRef commandClass,
                    platform::mvc::ClassRef eventClass = {}, bool oneShot = false);
    void unmapCommand(const std::string& eventType, platform::mvc::ClassRef commandClass,
                      platform::mvc::ClassRef eventClass = {});

    template <typename T>
    std::shared_ptr<T> getInjectedInstance(const std::string& name = "") const {
        auto injector = injector_.lock();
        return injector ? injector->getInstance<T>(name) : nullptr;
    }
    std::shared_ptr<void> getInjectedInstance(platform::mvc::ClassRef type, const std::string& name = "") const;

    // An error object is logged with its text and reported; anything else reports "EXCEPTION".
    void logError(const std::exception& error, const platform::Value& data = platform::Value(nullptr),
                  unsigned severity = 2) const;
    void logError(const platform::Value& error = platform::Value(nullptr),
                  const platform::Value& data = platform::Value(nullptr), unsigned severity = 2) const;

    template <typename... A>
    void log(const A&... values) const {
        Log::log(LogPrefix::line(className(), {platform::Value(values)...}));
    }

    const std::string& className() const;

protected:
    int detainCounter() const { return _detainCounter; }
    void setDetainCounter(int value);

private:
    int _detainCounter = 0;
    mutable std::string _className;
    BusListeners _listeners;
    platform::events::ListenerId _timerListener = 0;
};

}  // namespace core
