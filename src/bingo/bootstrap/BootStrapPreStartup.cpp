/*
 * Builds a new map object on each request for values, commands, models and services, and passes
 * its ownership to the caller.
 */
#include "bingo/bootstrap/BootStrapPreStartup.h"

#include "bingo/bootstrap/CommandsMapPreStartup.h"
#include "bingo/bootstrap/ModelsMapPreStartup.h"
#include "bingo/bootstrap/ServicesMapPreStartup.h"
#include "bingo/bootstrap/ValuesMapPreStartup.h"

namespace bingo {

// Values are chosen at this stage and not at the later one, while the mediators getter is left to
// the base.
std::unique_ptr<core::ValuesMapBase> BootStrapPreStartup::getValuesMapInstance() {
    return std::make_unique<ValuesMapPreStartup>();
}
std::unique_ptr<core::CommandsMapBase> BootStrapPreStartup::getCommandsMapInstance() {
    return std::make_unique<CommandsMapPreStartup>();
}
std::unique_ptr<core::ModelsMapBase> BootStrapPreStartup::getModelsMapInstance() {
    return std::make_unique<ModelsMapPreStartup>();
}
std::unique_ptr<core::ServicesMapBase> BootStrapPreStartup::getServicesMapInstance() {
    return std::make_unique<ServicesMapPreStartup>();
}

}  // namespace bingo
