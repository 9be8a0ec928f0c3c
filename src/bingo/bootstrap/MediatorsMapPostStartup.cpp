/*
 * Reads view and mediator pairs from a table object created by name and maps them in list order;
 * the table is held only during this call, and when it is missing or of the wrong kind just the
 * base mapping is done.
 */
#include "bingo/bootstrap/MediatorsMapPostStartup.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "core/bootstrap/ViewMediatorsList.h"
#include "platform/mvc/MediatorMap.h"

namespace bingo {

void MediatorsMapPostStartup::map(platform::mvc::MediatorMap& target) {
    MediatorsMapBase::map(target);
    auto table = RegisteredClass::create<core::ViewMediatorsList>(StartupClassNames::MediatorsListTutorial);
    if (!table) return;
    for (const auto& pair : table->getList())
        target.mapView(pair.viewClass, pair.mediatorClass);
}

}  // namespace bingo
