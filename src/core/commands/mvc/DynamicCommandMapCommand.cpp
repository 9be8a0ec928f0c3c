/*
 * Applies a MAP or UN_MAP request to the command map. A request without a map, an event type or a
 * command class changes nothing, and so does any other request type; the command ends in each
 * case.
 */
#include "core/commands/mvc/DynamicCommandMapCommand.h"

#include <stdexcept>

#include "core/events/mvc/DynamicCommandMapEvent.h"
#include "platform/mvc/CommandMap.h"

namespace core {

void DynamicCommandMapCommand::execute() {
    auto request = eventAs<DynamicCommandMapEvent>();
    auto map = commandMap();
    if (request && map && !request->eventType().empty() && request->commandClass()) {
        const auto& type = request->eventType();
        if (request->type() == DynamicCommandMapEvent::MAP) {
            // An existing binding is left as it is, so repeating a request is harmless; an error
            // is logged only when a new binding is refused.
            if (!map->hasEventCommand(type, request->commandClass(), request->eventClass()) &&
                !map->mapEvent(type, request->commandClass(), request->eventClass(), request->oneShot())) {
                logError(std::runtime_error("cannot map " + type + " to " + request->commandClass().name()));
            }
        } else if (request->type() == DynamicCommandMapEvent::UN_MAP) {
            map->unmapEvent(type, request->commandClass(), request->eventClass());
        }
    }
    BaseCommand::execute();
}

}  // namespace core
