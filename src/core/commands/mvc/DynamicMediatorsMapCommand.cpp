/*
 * Goes through the request's pairs of view and mediator class and updates the mediator map one
 * pair at a time, in list order.
 */
#include "core/commands/mvc/DynamicMediatorsMapCommand.h"

#include "core/events/mvc/DynamicMediatorsMapEvent.h"
#include "platform/mvc/MediatorMap.h"

namespace core {

void DynamicMediatorsMapCommand::execute() {
    auto request = eventAs<DynamicMediatorsMapEvent>();
    auto vo = request ? request->mediatorsData() : nullptr;
    auto map = mediatorMap();
    if (vo && map) {
        const bool mapping = request->type() == DynamicMediatorsMapEvent::MAP;
        for (const auto& pair : vo->classes()) {
            // Removal comes first for both kinds of request, so MAP replaces an earlier mediator
            // of the view.
            if (map->hasMapping(pair.viewClass)) map->unmapView(pair.viewClass);
            if (mapping) map->mapView(pair.viewClass, pair.mediatorClass);
        }
    }
    BaseCommand::execute();
}

}  // namespace core
