#pragma once

#include <memory>

#include "core/mvc/BaseCommand.h"
#include "core/services/assetsloader/AssetLoader.h"

namespace core {

// Hands a URL request to the asset loader and ends at once.
class AssetLoadCommand : public BaseCommand {
public:
    void injectFields(platform::mvc::Injector& injector) override;
    void execute() override;

protected:
    std::shared_ptr<AssetLoader> assetLoader;
};

}  // namespace core
