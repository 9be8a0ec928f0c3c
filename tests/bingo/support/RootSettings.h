#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/BingoConstants.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/device/services/RateAppService.h"
#include "bingo/device/services/ane/chartboost/ANEServiceChartboost.h"
#include "bingo/root/BingoAirSettings.h"
#include "bingo/root/BingoEnvironment.h"
#include "bingo/root/BingoMirlo.h"
#include "bingo/root/BingoMirloAIR.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "core/GameEnvironment.h"
#include "core/commands/assets/AssetClassesLoaderCommand.h"
#include "core/utils/UIUtils.h"
#include "platform/storage/SharedObject.h"

namespace bingo::testing {

// What a started game root sets for the whole process: the build's constants and asset suffix,
// the layout table at the device's art scale with its art classes, the font factory, the
// endpoints, the storage folder, the store and ad network extensions and the game's environment.
// A test that starts a root holds one, declared before the root's owners, and the tests after it
// find these as they were. Settings made once per process (the fonts, the built-in art classes)
// are the game's for good and stay.
class RootSettings : private UILayout {
public:
    RootSettings() = default;
    RootSettings(const RootSettings&) = delete;
    RootSettings& operator=(const RootSettings&) = delete;
    ~RootSettings() {
        BingoConstants::UI_SCALE_ENABLED = uiScale_;
        BingoConstants::BUILD_VERSION_FOR_ROOMS = roomsBuild_;
        BingoAirSettings::STORE_BUILD = storeBuild_;
        BingoAirSettings::CLEAR_CACHED_ASSETS = clearCachedAssets_;
        core::AssetClassesLoaderCommand::linkageSuffix = linkageSuffix_;
        values = layout_;
        assets = layoutAssets_;
        GameCardX = cardX_;
        GameCardY = cardY_;
        core::UIUtils::setFontFunction(fonts_);
        BingoMirloAIR::endpoints = endpoints_;
        BingoMirlo::zonePassword = zonePassword_;
        BingoMirlo_Android::screenSize = screenSize_;
        platform::storage::SharedObject::setStorageFolder(storage_);
        RateAppService::extension = rating_;
        ANEServiceChartboost::extension = adNetwork_;
        // The root registers its environment and never drops it: a reload replaces it.
        auto environment = std::dynamic_pointer_cast<BingoEnvironment>(core::GameEnvironment::current());
        if (environment && environment != environment_) environment->cleanUp();
    }

private:
    // The rows themselves: a filling may scale the table's rows in place.
    static std::vector<Row> copied(const std::vector<Row>& rows) {
        std::vector<Row> copy;
        for (const Row& row : rows)
            copy.push_back(row ? std::make_shared<std::vector<double>>(*row) : nullptr);
        return copy;
    }

    bool uiScale_ = BingoConstants::UI_SCALE_ENABLED;
    int roomsBuild_ = BingoConstants::BUILD_VERSION_FOR_ROOMS;
    bool storeBuild_ = BingoAirSettings::STORE_BUILD;
    bool clearCachedAssets_ = BingoAirSettings::CLEAR_CACHED_ASSETS;
    std::string linkageSuffix_ = core::AssetClassesLoaderCommand::linkageSuffix;
    std::vector<Row> layout_ = copied(values);
    std::map<std::string, platform::mvc::ClassRef> layoutAssets_ = assets;
    double cardX_ = GameCardX;
    double cardY_ = GameCardY;
    core::UIUtils::FontFunction fonts_ = core::UIUtils::currentFontFunction();
    BingoMirloAIR::Endpoints endpoints_ = BingoMirloAIR::endpoints;
    std::string zonePassword_ = BingoMirlo::zonePassword;
    platform::display::Point screenSize_ = BingoMirlo_Android::screenSize;
    std::filesystem::path storage_ = platform::storage::SharedObject::storageFolder();
    std::shared_ptr<RateAppService::Extension> rating_ = RateAppService::extension;
    std::shared_ptr<ANEServiceChartboost::Extension> adNetwork_ = ANEServiceChartboost::extension;
    std::shared_ptr<core::GameEnvironment> environment_ = core::GameEnvironment::current();
};

}  // namespace bingo::testing
