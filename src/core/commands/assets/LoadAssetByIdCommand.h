#pragma once

#include "core/mvc/BaseCommand.h"

namespace core {

// Resolves an asset id of the settings document into a URL request, or into a class request
// when the record names a class; ends at once.
class LoadAssetByIdCommand : public BaseCommand {
public:
    void execute() override;
};

}  // namespace core
