#pragma once

#include "core/bootstrap/BootStrapBase.h"

namespace bingo {

// Wires what needs the boot-up reply: chooses the post-start-up maps.
class BootStrapPostStartup : public core::BootStrapBase {
public:
    using BootStrapBase::BootStrapBase;

protected:
    std::unique_ptr<core::CommandsMapBase> getCommandsMapInstance() override;
    std::unique_ptr<core::ModelsMapBase> getModelsMapInstance() override;
    std::unique_ptr<core::ServicesMapBase> getServicesMapInstance() override;
    std::unique_ptr<core::MediatorsMapBase> getMediatorsMapInstance() override;
};

}  // namespace bingo
