/*
 * Registers the first services in the injector as singletons, per-request classes or ready-made
 * values. The game step also fetches an object, the player, while the injector is still being
 * filled, so the order of its lines matters.
 */
#include "bingo/bootstrap/ServicesMapPreStartup.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/classes/FBConnectorAir.h"
#include "bingo/device/services/PreloaderHandler.h"
#include "bingo/models/player/BingoPlayer.h"
#include "core/services/GameTimer.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "core/services/logger/FloxLogger.h"
#include "core/services/popup/PopupController.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void ServicesMapPreStartup::map(platform::mvc::Injector& target) {
    ServicesMapBase::map(target);
    mapCore(target);
    mapDevice(target);
    mapPlatform(target);
    mapGame(target);
}

void ServicesMapPreStartup::mapCore(platform::mvc::Injector& target) {
    target.mapSingleton<core::GameTimer>();
}

void ServicesMapPreStartup::mapDevice(platform::mvc::Injector& target) {
    target.mapClass<PreloaderHandler>();
    RegisteredClass::mapSingleton(target, StartupClassNames::FacebookService);
    RegisteredClass::mapSingleton(target, StartupClassNames::FacebookAdapter);
    RegisteredClass::mapSingleton(target, StartupClassNames::BingoAirService);
}

void ServicesMapPreStartup::mapPlatform(platform::mvc::Injector& target) {
    // The connector is fetched as FBConnectorAir and made as the platform's variant.
    if (auto connector = RegisteredClass::find(StartupClassNames::FbConnectorAndroid))
        target.mapSingletonOf(platform::mvc::ClassRef::of<FBConnectorAir>(), connector);
}

void ServicesMapPreStartup::mapGame(platform::mvc::Injector& target) {
    // One player object under all three player types, made (and given the injector) here.
    target.mapClass<BingoPlayer>();
    // The core, device and platform rows are in by now, but AMFBatchCaller, PopupController and
    // LoggerBase are mapped further down, so this map has not yet supplied them when the player is
    // made.
    auto player = target.getInstance<BingoPlayer>();
    // The class mapping served only to make this one object; left in place, it would stand for a
    // new BingoPlayer per request instead of the shared one.
    target.unmap<BingoPlayer>();
    target.mapValue<core::GamePlayer>(player);
    target.mapValue<BingoPlayerCore>(player);
    target.mapValue<BingoPlayer>(player);

    target.mapSingleton<core::AMFBatchCaller>();
    target.mapSingleton<core::PopupController>();
    // The key is LoggerBase: code asks for the base type and gets the FloxLogger.
    target.mapSingletonOf<core::LoggerBase, core::FloxLogger>();
}

}  // namespace bingo
