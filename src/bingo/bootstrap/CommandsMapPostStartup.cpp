/*
 * Fills the command map with rows that tie an event type to a command class and, where one is
 * given, an event class. Some rows name their command as a C++ type and do not depend on the class
 * registry; the others look the class up by name through RegisteredClass while map runs, and a
 * name not found then leaves its row out. The four steps keep a fixed order because the device
 * step removes a row that the core step adds. No state is kept here: everything goes into the map
 * passed in.
 */
#include "bingo/bootstrap/CommandsMapPostStartup.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/commands/app/CmdAppUserGet.h"
#include "bingo/commands/app/CmdAssetsClassCache.h"
#include "bingo/commands/app/CmdBingoUserGuestLogin.h"
#include "bingo/commands/app/CmdContextInitComplete.h"
#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"
#include "bingo/commands/app/CmdGameSettingsInit.h"
#include "bingo/device/events/AirNativeEvent.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/PurchaseEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/platform/commands/UserAskToLoginCommandAir.h"
#include "core/commands/assets/AssetClassesLoaderCommand.h"
#include "core/commands/assets/AssetLoadCommand.h"
#include "core/commands/assets/LoadAssetByIdCommand.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/mvc/CommandMap.h"

namespace bingo {

using platform::mvc::ClassRef;

void CommandsMapPostStartup::map(platform::mvc::CommandMap& target) {
    CommandsMapBase::map(target);
    mapCore(target);
    // Must follow mapCore: run earlier, its unmapEvent would find no core LOAD_BY_URL row to
    // remove, and mapCore would then add that row beside the device one.
    mapDevice(target);
    mapPlatform(target);
    mapGame(target);
}

void CommandsMapPostStartup::mapCore(platform::mvc::CommandMap& target) {
    using core::LoadAssetEvent;
    const auto loadEvent = ClassRef::of<LoadAssetEvent>();
    target.mapEvent(LoadAssetEvent::LOAD_BY_URL, ClassRef::of<core::AssetLoadCommand>(), loadEvent);
    target.mapEvent(LoadAssetEvent::LOAD_BY_ASSET_ID, ClassRef::of<core::LoadAssetByIdCommand>(), loadEvent);
    target.mapEvent(LoadAssetEvent::LOAD_CLASSES, ClassRef::of<core::AssetClassesLoaderCommand>(), loadEvent);
    // Adding and removing the loading animation share one command and one event class, so the
    // event type is all that differs between the two rows.
    target.mapEvent(BingoEvent::LOADING_ANIMATION_ADD, ClassRef::of<CmdCoreLoadingScreenAddRemove>(),
                    ClassRef::of<BingoEvent>());
    target.mapEvent(BingoEvent::LOADING_ANIMATION_REMOVE, ClassRef::of<CmdCoreLoadingScreenAddRemove>(),
                    ClassRef::of<BingoEvent>());
}

void CommandsMapPostStartup::mapDevice(platform::mvc::CommandMap& target) {
    using core::LoadAssetEvent;
    const auto loadEvent = ClassRef::of<LoadAssetEvent>();
    // The device loader replaces the core one; until it is registered the core one keeps loading.
    if (auto deviceLoad = RegisteredClass::find(StartupClassNames::CmdAssetLoadAir)) {
        // The unmap repeats the type, command and event class of the mapCore row, so a change to
        // that row has to be made here too. Both calls sit inside the check: unmapping without a
        // device class at hand would leave LOAD_BY_URL with no command from this table.
        target.unmapEvent(LoadAssetEvent::LOAD_BY_URL, ClassRef::of<core::AssetLoadCommand>(), loadEvent);
        target.mapEvent(LoadAssetEvent::LOAD_BY_URL, deviceLoad, loadEvent);
    }
    // Unlike LOAD_BY_URL, these two types have no core row in this table to fall back on, so a
    // missing name leaves them without a command from here.
    RegisteredClass::mapCommand(target, LoadAssetEvent::CLEAN_ASSET_FROM_CACHE, StartupClassNames::CmdAssetCleanAir,
                                loadEvent);
    RegisteredClass::mapCommand(target, AirNativeEvent::BACK_KEY_CLICK, StartupClassNames::CmdBackKeyHandler,
                                ClassRef::of<AirNativeEvent>());
}

void CommandsMapPostStartup::mapPlatform(platform::mvc::CommandMap& target) {
    target.mapEvent(core::UserLoginEvent::ASK_TO_CHOOSE, ClassRef::of<UserAskToLoginCommandAir>(),
                    ClassRef::of<core::UserLoginEvent>());
}

// Names are looked up once per row, not once per class: the 26 named rows here use 22 names, since
// four commands serve an add and a remove event each. With none of them registered, 26 log lines
// are written and only the five rows given by type are mapped.
void CommandsMapPostStartup::mapGame(platform::mvc::CommandMap& target) {
    using N = StartupClassNames;
    // Holds target by reference, so it must not outlive this call. Leaving out the third argument
    // passes a null event class, as for CHECK_LOGIN_BONUS. The result of mapCommand is dropped: a
    // missing class costs its own row and the rest still go in.
    auto named = [&target](const char* type, const char* name, ClassRef eventClass = {}) {
        RegisteredClass::mapCommand(target, type, name, eventClass);
    };
    const auto ui = ClassRef::of<BingoUIEvent>();
    const auto room = ClassRef::of<BingoRoomEvent>();
    target.mapEvent(core::UserLoginEvent::DO_GUEST_LOGIN, ClassRef::of<CmdBingoUserGuestLogin>());
    target.mapEvent(core::GameAMFCallsEvent::USER_GET, ClassRef::of<CmdAppUserGet>());
    named(BingoEvent::CHECK_LOGIN_BONUS, N::CmdAppCheckLoginBonus);
    named(AdsEvent::TRIGGER_AD, N::CmdCheckAndTriggerAd, ClassRef::of<AdsEvent>());
    named(AdsEvent::SHOW_AD, N::CmdShowAd, ClassRef::of<AdsEvent>());
    named(BingoEvent::CHECK_RETENTION_BONUS, N::CmdAppCheckRetentionBonus);
    named(core::UserLoginEvent::DO_FB_LOGIN, N::CmdBingoUserFBLogin);
    named(PlayerEvent::ADD_REWARD, N::CmdPlayerAddReward, ClassRef::of<PlayerEvent>());
    named(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, N::CmdPlayerShowNotEnoughFunds, ClassRef::of<PlayerEvent>());
    named(PlayerStatChangeEvent::SET_VALUES, N::CmdPlayerChangeStat, ClassRef::of<PlayerStatChangeEvent>());
    target.mapEvent(core::GameEvent::CONTEXT_INIT_COMPLETE, ClassRef::of<CmdContextInitComplete>());
    named(LoggerEvent::LOG_EVENT, N::CmdFloxLogger, ClassRef::of<LoggerEvent>());
    target.mapEvent(BingoUIEvent::CACHE_ASSETS_CLASSES, ClassRef::of<CmdAssetsClassCache>(), ui);
    named(BingoUIEvent::SHOW_LOBBY, N::CmdUIShowLobby, ui);
    named(BingoUIEvent::ENTER_ROOM, N::CmdUIEnterRoom, ui);
    named(BingoUIEvent::CLEAN_ROOM, N::CmdUICleanRoom, ui);
    named(BingoUIEvent::SHOW_POPUP_COLLECTION, N::CmdUIShowCollectionPopu, ui);
    named(BingoRoomEvent::ADD_BUY_CARD, N::CmdUIAdRmBuyCard, room);
    named(BingoRoomEvent::REMOVE_BUY_CARD, N::CmdUIAdRmBuyCard, room);
    named(BingoRoomEvent::ADD_GAMESCREEN, N::CmdUIAdRmGameScreen, room);
    named(BingoRoomEvent::REMOVE_GAMESCREEN, N::CmdUIAdRmGameScreen, room);
    named(BingoRoomEvent::ADD_CARDS_VIEWS, N::CmdUIAdRmCardView, room);
    named(BingoRoomEvent::REMOVE_CARDS_VIEWS, N::CmdUIAdRmCardView, room);
    named(BingoUIEvent::ADD_HUD, N::UICommandAddRemoveHUD, ui);
    named(BingoUIEvent::REMOVE_HUD, N::UICommandAddRemoveHUD, ui);
    target.mapEvent(PreloaderEvent::GAME_SETTINGS_LOAD, ClassRef::of<CmdGameSettingsInit>(),
                    ClassRef::of<PreloaderEvent>());
    named(BingoViralEvent::POST, N::CmdViralPost, ClassRef::of<BingoViralEvent>());
    named(BingoGameEvent::PURCHASE_CALLBACK, N::CmdStorePurchaseCallback, ClassRef::of<BingoGameEvent>());
    named(PurchaseEvent::PURCHASE, N::CmdStoreMakePurchase, ClassRef::of<PurchaseEvent>());
    named(SalesEvent::OPEN_SALES_POPUP, N::CmdStoreOpenSalesPopup, ClassRef::of<SalesEvent>());
    named(AssetsCacheEvent::CACHE, N::CmdAppAssetsCache, ClassRef::of<AssetsCacheEvent>());
}

}  // namespace bingo
