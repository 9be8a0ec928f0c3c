/*
 * Puts services into the injector in three steps, by type or, for billing and
 * SFSConnectionMonitor, by registered name. The core step goes first, so sound, asset loading and
 * the game-server classes are already mapped when billing is started.
 */
#include "bingo/bootstrap/ServicesMapPostStartup.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/bootstrap/StartupServices.h"
#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/services/sound/SoundManager.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void ServicesMapPostStartup::map(platform::mvc::Injector& target) {
    ServicesMapBase::map(target);
    mapCore(target);
    mapPlatform(target);
    mapGame(target);
}

void ServicesMapPostStartup::mapCore(platform::mvc::Injector& target) {
    target.mapSingleton<core::SoundManager>();
    target.mapSingleton<core::AssetLoader>();
    // The SFSClassesMap object is a temporary: it fills the same injector and is not kept.
    core::SFSClassesMap().map(target);
    target.mapSingleton<core::AssetsClassPool>();
}

void ServicesMapPostStartup::mapPlatform(platform::mvc::Injector& target) {
    StartupServices::start(target, StartupClassNames::BillingServiceAndroid);
}

void ServicesMapPostStartup::mapGame(platform::mvc::Injector& target) {
    // The result is ignored: with the name unregistered no mapping is made, and start-up goes on
    // after the log line.
    RegisteredClass::mapSingleton(target, StartupClassNames::SFSConnectionMonitor);
}

}  // namespace bingo
