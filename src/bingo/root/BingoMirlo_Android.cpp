/*
 * Sets the build's constants in the constructor, after the base has only registered its stage
 * listener, so they are in place before initAirApp reads them.
 */
#include "bingo/root/BingoMirlo_Android.h"

#include <algorithm>

#include "bingo/core/BingoConstants.h"
#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/device/assets/BingoAndroidAssets.h"
#include "bingo/root/BingoAirSettings.h"
#include "core/GameEnvironment.h"
#include "core/commands/assets/AssetClassesLoaderCommand.h"
#include "platform/display/Sprite.h"

namespace bingo {

BingoMirlo_Android::BingoMirlo_Android() {
    log("****************** RadudArove Android ******************");
    // Setting this factory is what makes createGameContainer put up a splash.
    SPLASH_SCREEN_ASSET = [] { return BingoAndroidAssets::PRELOADER_1280x800(); };
    BingoAirSettings::CLEAR_CACHED_ASSETS = true;
    platform = core::GameEnvironment::PLATFORM_ANDROID;
    assetsResolution = {2048, 1536};
    resolution = "2048";
    core::AssetClassesLoaderCommand::linkageSuffix = "_2x";
    version = VERSION;
    BingoConstants::BUILD_VERSION_FOR_ROOMS = ROOMS_BUILD_VERSION;
    BingoAirSettings::STORE_BUILD = true;
    BingoConstants::UI_SCALE_ENABLED = true;
    // A root built later in the same process reuses the first size, even if screenSize has changed
    // since. A 768 x 1024 screen is stored as 1024 x 768.
    if (!_airScreenResolution)
        _airScreenResolution =
            platform::display::Point(std::max(screenSize.x, screenSize.y), std::min(screenSize.x, screenSize.y));
    airScreenResolution = *_airScreenResolution;
    FontsEmbed::registerFonts();
}

void BingoMirlo_Android::readScreenResolution() {
    // Reports the size fixed at construction, so the device resolution also has its long side
    // first.
    deviceResolution = airScreenResolution;
}

}  // namespace bingo
