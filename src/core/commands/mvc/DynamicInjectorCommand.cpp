/*
 * Translates the type of a DynamicInjectorEvent into the matching call on the injector. Without
 * data, an injector or a class to map, nothing changes and the command simply ends.
 */
#include "core/commands/mvc/DynamicInjectorCommand.h"

#include "core/events/mvc/DynamicInjectorEvent.h"

namespace core {

void DynamicInjectorCommand::execute() {
    auto request = eventAs<DynamicInjectorEvent>();
    auto vo = request ? request->injectorData() : nullptr;
    auto target = injector();
    if (vo && target && vo->classDef()) {
        const std::string& type = request->type();
        auto classDef = vo->classDef();
        // forceMap clears the old mapping before the new one is made. UNMAP_CLASS is left out
        // because its own branch removes the mapping.
        if (type != DynamicInjectorEvent::UNMAP_CLASS && vo->forceMap()) target->unmap(classDef);
        if (type == DynamicInjectorEvent::MAP_SINGLETON) {
            target->mapSingleton(classDef);
        } else if (type == DynamicInjectorEvent::MAP_SINGLETON_OF) {
            if (vo->valueClass()) target->mapSingletonOf(classDef, vo->valueClass());
        } else if (type == DynamicInjectorEvent::MAP_CLASS) {
            // Without a separate value class, the class is mapped to itself.
            target->mapClass(classDef, vo->valueClass() ? vo->valueClass() : classDef);
        } else if (type == DynamicInjectorEvent::MAP_VALUE) {
            if (!target->mapValueFrom(classDef, vo->value())) log("value is not a", classDef.name());
        } else if (type == DynamicInjectorEvent::UNMAP_CLASS) {
            target->unmap(classDef);
        }
    }
    BaseCommand::execute();
}

}  // namespace core
