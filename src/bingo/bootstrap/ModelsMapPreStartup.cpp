/*
 * Maps AppParams as a singleton after the base mapping, so requests to this injector share one
 * object.
 */
#include "bingo/bootstrap/ModelsMapPreStartup.h"

#include "core/models/AppParams.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void ModelsMapPreStartup::map(platform::mvc::Injector& target) {
    ModelsMapBase::map(target);
    target.mapSingleton<core::AppParams>();
}

}  // namespace bingo
