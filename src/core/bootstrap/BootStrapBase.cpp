/*
 * Runs the map steps against the injector, command map and mediator map given to the constructor.
 * Each step object is a temporary destroyed at the end of its statement, so nothing kept inside
 * one is available to the next.
 */
#include "core/bootstrap/BootStrapBase.h"

namespace core {

BootStrapBase::BootStrapBase(std::shared_ptr<platform::mvc::Injector> injector,
                             std::shared_ptr<platform::mvc::CommandMap> commandMap,
                             std::shared_ptr<platform::mvc::MediatorMap> mediatorMap)
    : _injector(std::move(injector)),
      _commandMap(std::move(commandMap)),
      _mediatorsMap(std::move(mediatorMap)) {}

void BootStrapBase::map() {
    getValuesMapInstance()->map(*_injector);
    getCommandsMapInstance()->map(*_commandMap);
    getModelsMapInstance()->map(*_injector);
    getClassesMapInstance()->map(*_injector);
    getServicesMapInstance()->map(*_injector);
    getEventsMapInstance()->map();
    getMediatorsMapInstance()->map(*_mediatorsMap);
}

}  // namespace core
