/*
 * Binds event types to commands in three groups that do not depend on each other's order, since
 * none removes or replaces a row of another. Control moves on from this table at STARTUP_COMPLETE,
 * whose command is CmdPostStartup, so the table has to be filled before the context sends that
 * event. Most commands are given by type and need no registration; five rows go through
 * RegisteredClass and are left out, with a log line, when their name is not registered.
 */
#include "bingo/bootstrap/CommandsMapPreStartup.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/commands/app/CmdAppLoadFail.h"
#include "bingo/commands/app/CmdAppPreloaderComplete.h"
#include "bingo/commands/app/CmdErrorAssetLoadFail.h"
#include "bingo/commands/app/CmdErrorEvent.h"
#include "bingo/commands/app/CmdPostStartup.h"
#include "bingo/commands/app/CmdReloadApp.h"
#include "bingo/device/commands/CmdAppUpdatePopup.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/commands/fonts/CmdCoreRegisterFonts.h"
#include "core/commands/mvc/DynamicCommandMapCommand.h"
#include "core/commands/mvc/DynamicInjectorCommand.h"
#include "core/commands/mvc/DynamicMediatorsMapCommand.h"
#include "core/commands/mvc/GetInjectorCommand.h"
#include "core/commands/popup/CommandPopupCreate.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/mvc/DynamicCommandMapEvent.h"
#include "core/events/mvc/DynamicInjectorEvent.h"
#include "core/events/mvc/DynamicMediatorsMapEvent.h"
#include "core/events/mvc/GetInjectorEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/assetsloader/AssetLoaderEvent.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/ContextEvent.h"

namespace bingo {

using platform::mvc::ClassRef;

void CommandsMapPreStartup::map(platform::mvc::CommandMap& target) {
    CommandsMapBase::map(target);
    mapCore(target);
    mapDevice(target);
    mapGame(target);
}

void CommandsMapPreStartup::mapCore(platform::mvc::CommandMap& target) {
    using namespace core;
    target.mapEvent(GetInjectorEvent::GET, ClassRef::of<GetInjectorCommand>(), ClassRef::of<GetInjectorEvent>());
    // The direction is carried by the event type alone: MAP and UN_MAP share one command and one
    // event class, and the mediator pair further down is built the same way. Dropping one row of a
    // pair would leave requests of that type without a command from this table.
    target.mapEvent(DynamicCommandMapEvent::MAP, ClassRef::of<DynamicCommandMapCommand>(),
                    ClassRef::of<DynamicCommandMapEvent>());
    target.mapEvent(DynamicCommandMapEvent::UN_MAP, ClassRef::of<DynamicCommandMapCommand>(),
                    ClassRef::of<DynamicCommandMapEvent>());
    target.mapEvent(AMFServerCallEvent::MAKE, ClassRef::of<AMFServerCallMakeCommand>(),
                    ClassRef::of<AMFServerCallEvent>());
    target.mapEvent(PopupCreateEvent::CREATE, ClassRef::of<CommandPopupCreate>(), ClassRef::of<PopupCreateEvent>());
    // Five types, one command, one event class: the loop makes five rows that differ in type
    // alone. A further DynamicInjectorEvent type has to join this list to reach
    // DynamicInjectorCommand through this table.
    for (const char* type :
         {DynamicInjectorEvent::MAP_SINGLETON, DynamicInjectorEvent::MAP_SINGLETON_OF, DynamicInjectorEvent::MAP_CLASS,
          DynamicInjectorEvent::MAP_VALUE, DynamicInjectorEvent::UNMAP_CLASS}) {
        target.mapEvent(type, ClassRef::of<DynamicInjectorCommand>(), ClassRef::of<DynamicInjectorEvent>());
    }
    target.mapEvent(DynamicMediatorsMapEvent::MAP, ClassRef::of<DynamicMediatorsMapCommand>(),
                    ClassRef::of<DynamicMediatorsMapEvent>());
    target.mapEvent(DynamicMediatorsMapEvent::UNMAP, ClassRef::of<DynamicMediatorsMapCommand>(),
                    ClassRef::of<DynamicMediatorsMapEvent>());
    target.mapEvent(GameEvent::REGISTER_FONTS, ClassRef::of<CmdCoreRegisterFonts>(), ClassRef::of<GameEvent>());
}

void CommandsMapPreStartup::mapDevice(platform::mvc::CommandMap& target) {
    const auto loginEvent = ClassRef::of<core::UserLoginEvent>();
    // Both clicks use the same class but look it up separately, so when CmdToggleGuestMode is not
    // registered neither row is made and two log lines are written.
    RegisteredClass::mapCommand(target, core::UserLoginEvent::FB_CONNECT_CLICK, StartupClassNames::CmdToggleGuestMode,
                                loginEvent);
    RegisteredClass::mapCommand(target, core::UserLoginEvent::FB_DIS_CONNECT_CLICK,
                                StartupClassNames::CmdToggleGuestMode, loginEvent);
    // This row and the next name their commands as types, so they go in even when the looked-up
    // rows around them are skipped.
    target.mapEvent(core::GameEvent::RELOAD, ClassRef::of<CmdReloadApp>(), ClassRef::of<core::GameEvent>());
    target.mapEvent(BingoEvent::SHOW_APP_UPDATE, ClassRef::of<CmdAppUpdatePopup>(), ClassRef::of<BingoEvent>());
    RegisteredClass::mapCommand(target, UserAnalyticsEvent::LOG_EVENT, StartupClassNames::CmdUserAnalytics,
                                ClassRef::of<UserAnalyticsEvent>());
}

void CommandsMapPreStartup::mapGame(platform::mvc::CommandMap& target) {
    // The one row of this table without an event class. It must be in before the context sends
    // STARTUP_COMPLETE, or that event finds no CmdPostStartup to run.
    target.mapEvent(platform::mvc::ContextEvent::STARTUP_COMPLETE, ClassRef::of<CmdPostStartup>());
    target.mapEvent(PreloaderEvent::COMPLETE, ClassRef::of<CmdAppPreloaderComplete>(), ClassRef::of<PreloaderEvent>());
    target.mapEvent(core::GameErrorEvent::ERROR, ClassRef::of<CmdErrorEvent>(), ClassRef::of<core::GameErrorEvent>());
    target.mapEvent(core::AssetLoaderEvent::LOAD_FAIL, ClassRef::of<CmdErrorAssetLoadFail>(),
                    ClassRef::of<core::AssetLoaderEvent>());
    target.mapEvent(GameLoadFailEvent::FAIL, ClassRef::of<CmdAppLoadFail>(), ClassRef::of<GameLoadFailEvent>());
    // The lookup happens once, while map runs; registering the name afterwards does not add the
    // row. The same holds for the room sounds below.
    RegisteredClass::mapCommand(target, core::SmartFoxConnectorEvent::RECONNECT, StartupClassNames::CmdAppSFSReconnect,
                                ClassRef::of<core::SmartFoxConnectorEvent>());
    RegisteredClass::mapCommand(target, BingoRoomEvent::CACHE_ROOM_SOUNDS, StartupClassNames::CmdGmCacheRoomSounds,
                                ClassRef::of<BingoRoomEvent>());
}

}  // namespace bingo
