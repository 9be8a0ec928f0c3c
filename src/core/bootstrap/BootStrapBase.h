#pragma once

#include <memory>
#include <utility>

#include "core/bootstrap/ClassesMapBase.h"
#include "core/bootstrap/CommandsMapBase.h"
#include "core/bootstrap/EventsMapBase.h"
#include "core/bootstrap/MediatorsMapBase.h"
#include "core/bootstrap/ModelsMapBase.h"
#include "core/bootstrap/ServicesMapBase.h"
#include "core/bootstrap/ValuesMapBase.h"
#include "platform/events/EventDispatcher.h"

namespace core {

// Runs the seven map steps in their fixed order: values, commands, models, classes, services,
// events, mediators; each step is a fresh object from its factory. Commands come second so that
// every actor built by a later step finds the injector request bound.
class BootStrapBase : public platform::events::EventDispatcher {
public:
    BootStrapBase(std::shared_ptr<platform::mvc::Injector> injector,
                  std::shared_ptr<platform::mvc::CommandMap> commandMap,
                  std::shared_ptr<platform::mvc::MediatorMap> mediatorMap);

    // Builds a bootstrap and runs its map before handing it out (a constructor cannot reach
    // the subclass's factories).
    template <typename T, typename... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto bootstrap = std::make_shared<T>(std::forward<A>(args)...);
        bootstrap->map();
        return bootstrap;
    }

    virtual void map();

protected:
    virtual std::unique_ptr<ValuesMapBase> getValuesMapInstance() { return std::make_unique<ValuesMapBase>(); }
    virtual std::unique_ptr<ClassesMapBase> getClassesMapInstance() { return std::make_unique<ClassesMapBase>(); }
    virtual std::unique_ptr<ServicesMapBase> getServicesMapInstance() { return std::make_unique<ServicesMapBase>(); }
    virtual std::unique_ptr<ModelsMapBase> getModelsMapInstance() { return std::make_unique<ModelsMapBase>(); }
    virtual std::unique_ptr<CommandsMapBase> getCommandsMapInstance() { return std::make_unique<CommandsMapBase>(); }
    virtual std::unique_ptr<EventsMapBase> getEventsMapInstance() { return std::make_unique<EventsMapBase>(); }
    virtual std::unique_ptr<MediatorsMapBase> getMediatorsMapInstance() { return std::make_unique<MediatorsMapBase>(); }

    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorsMap;
};

}  // namespace core
