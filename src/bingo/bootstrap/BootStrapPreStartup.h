#pragma once

#include "core/bootstrap/BootStrapBase.h"

namespace bingo {

// Wires a fresh context before its start-up notice: chooses the pre-start-up maps.
class BootStrapPreStartup : public core::BootStrapBase {
public:
    using BootStrapBase::BootStrapBase;

protected:
    std::unique_ptr<core::ValuesMapBase> getValuesMapInstance() override;
    std::unique_ptr<core::CommandsMapBase> getCommandsMapInstance() override;
    std::unique_ptr<core::ModelsMapBase> getModelsMapInstance() override;
    std::unique_ptr<core::ServicesMapBase> getServicesMapInstance() override;
};

}  // namespace bingo
