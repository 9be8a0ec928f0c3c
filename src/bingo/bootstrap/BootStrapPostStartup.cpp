/*
 * Gives the bootstrap base a new map object for commands, models, services and mediators, each
 * handed over as a unique_ptr that the caller owns; the values getter is not overridden, so for
 * values this stage uses the base's own version.
 */
#include "bingo/bootstrap/BootStrapPostStartup.h"

#include "bingo/bootstrap/CommandsMapPostStartup.h"
#include "bingo/bootstrap/MediatorsMapPostStartup.h"
#include "bingo/bootstrap/ModelsMapPostStartup.h"
#include "bingo/bootstrap/ServicesMapPostStartup.h"

namespace bingo {

std::unique_ptr<core::CommandsMapBase> BootStrapPostStartup::getCommandsMapInstance() {
    return std::make_unique<CommandsMapPostStartup>();
}
std::unique_ptr<core::ModelsMapBase> BootStrapPostStartup::getModelsMapInstance() {
    return std::make_unique<ModelsMapPostStartup>();
}
std::unique_ptr<core::ServicesMapBase> BootStrapPostStartup::getServicesMapInstance() {
    return std::make_unique<ServicesMapPostStartup>();
}
std::unique_ptr<core::MediatorsMapBase> BootStrapPostStartup::getMediatorsMapInstance() {
    return std::make_unique<MediatorsMapPostStartup>();
}

}  // namespace bingo
