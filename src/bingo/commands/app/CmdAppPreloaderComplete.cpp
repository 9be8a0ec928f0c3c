/*
 * Brings the player from the loaded application to a first screen in two stages. The first
 * prepares the player's collections, picks up the splash and requests the background asset; the
 * second runs when that asset arrives, chooses between a room and the lobby, and then starts the
 * things that belong on top of that screen. The choice rests on a flat room list built from the
 * lobby settings, which is also stored back into the settings before any screen is asked for. The
 * command stays detained between the stages and is released as the last step of the second.
 */
#include "bingo/commands/app/CmdAppPreloaderComplete.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <vector>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/bootstrap/StartupServices.h"
#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/root/BingoMirlo.h"
#include "bingo/services/tutorial/TutorialService.h"
#include "bingo/vo/logger/LoggerEventVO.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/GameEnvironment.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/utils/Guard.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "core/view/FlashSprite.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/Injector.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

namespace JsonHelpers = core::JsonHelpers;
namespace Log = core::Log;
using platform::Value;

namespace {

// Both kind and text have to agree, so a number 5 and a string "5" are different elements even
// though they print alike.
bool sameElement(const Value& a, const Value& b) {
    return a.kind() == b.kind() && a.toString() == b.toString();
}

}  // namespace

Value CmdAppPreloaderComplete::buildLobbyRoomList(const Value& lobbies) {
    Value roomList = Value::array();
    core::Guard::logged([&] {
        std::vector<Value> ordered;
        if (lobbies.isContainer()) {
            for (const auto& key : lobbies.keys())
                ordered.push_back(lobbies.get(key));
        }
        // The stable sort keeps lobbies with equal "disp_order" in the order of their keys: orders
        // 2, 1, 1 for lobbies A, B, C give B, C, A.
        std::stable_sort(ordered.begin(), ordered.end(), [](const Value& a, const Value& b) {
            return a.get("disp_order").toNumber() < b.get("disp_order").toNumber();
        });
        for (Value& lobby : ordered) {
            Value info = lobby.get("lobby_info");
            // "lobby_info" may be JSON text or already decoded; text is parsed, anything else is
            // taken as it is. The decoded form goes back into the lobby, and a value that is no
            // container adds no rooms.
            Value rooms = info.isString() ? JsonHelpers::jsonObject(info.toString()) : info;
            lobby.set("lobby_info", rooms);
            for (std::size_t i = 0; rooms.isContainer() && i < rooms.length(); ++i)
                roomList.push(rooms.at(i));
        }
    });
    return roomList;
}

// Tries the automatic entry first and the last played room second, and takes the first that passes
// every test. A candidate without a usable type is passed over, so an empty automatic entry simply
// leaves the decision to the last played room.
Value CmdAppPreloaderComplete::firstRoom(const Value& autoEntry, const Value& lastPlayed, const Value& roomList) {
    // Compares the candidate's raw value, not its text, so a type stored as another kind than the
    // list's elements does not count as listed.
    auto listed = [&roomList](const Value& type) {
        for (std::size_t i = 0; i < roomList.length(); ++i) {
            if (sameElement(roomList.at(i), type)) return true;
        }
        return false;
    };
    for (const Value* candidate : {&autoEntry, &lastPlayed}) {
        const Value type = candidate->get("room_type");
        if (type.isNullish() || type.toString().empty() || type.toString() == "bingo" || !listed(type)) continue;
        Value room = Value::object();
        room.set("room_type", type.toString());
        const double id = candidate->get("room_id").toNumber();
        // NaN and infinities have no integer value, so they become 0; 12.7 is cut to 12. Going
        // through 64 bits keeps the cast from double defined for ids that exceed an int but still
        // fit in 64 bits.
        room.set("room_id", std::isfinite(id) ? static_cast<int>(static_cast<std::int64_t>(id)) : 0);
        return room;
    }
    return Value(nullptr);
}

void CmdAppPreloaderComplete::execute() {
    if (auto player = getInjectedInstance<BingoPlayer>()) player->initCollections(nsModelSetterKey());
    // The mapping is tested before it is read, since a context may have no splash; _splash then
    // stays null and fadeOutSplash() does nothing.
    if (auto injector = this->injector();
        injector && injector->hasMapping<platform::display::DisplayObject>("splashScreen"))
        _splash = injector->getInstance<platform::display::DisplayObject>("splashScreen");
    // Holds the command across the asynchronous load; the matching release() is at the end of
    // lobbyBgArrived().
    setDetainCounter(1);
    if (auto injector = this->injector()) StartupServices::start(*injector, StartupClassNames::RecosManager);

    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>("11"),
        platform::Callback([this, self](const Value& asset) {
            if (!self.expired()) lobbyBgArrived(asset);
        }),
        Value(nullptr), platform::Callback([](const Value& reason) {
            if (!reason.isNullish()) Log::logError("Faliure in loading Lobby Bg Load " + reason.toString());
        })));
    progress(10, "PreLoaderComplete");
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::CACHE_ROOM_SOUNDS));
}

void CmdAppPreloaderComplete::lobbyBgArrived(const Value& asset) {
    auto injector = this->injector();
    auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        platform::art::DisplayHandle::unwrap(asset));
    // An asset that does not unwrap to a container costs the background alone: everything after
    // this block still runs, and the player still gets a screen.
    if (art) {
        auto bg = art->getChildByName("bg");
        // At an overall scale of exactly 1 the art is shown at half size, so a 2000 wide
        // background covers 1000; at other scales it keeps its own scale.
        if (bg && UILayout::getNum(UILayoutKeys::OVERALL_SCALE) == 1) {
            bg->setScaleX(0.5);
            bg->setScaleY(0.5);
        }
        auto holder = std::make_shared<core::FlashSprite>();
        if (bg) holder->addChild(bg);
        if (auto viewport = getInjectedInstance<BingoViewPort>()) viewport->addLobbyBg(holder);
    }
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::SCREEN_LOBBY));

    auto params = getInjectedInstance<core::AppParams>();
    auto player = getInjectedInstance<BingoPlayer>();
    Value autoText = params ? params->getString("auto_enter_room_id") : Value();
    // Missing or empty text is replaced by an empty JSON object, so the parser gets valid input
    // and firstRoom() finds no type in it.
    const std::string autoEntry = autoText.isNullish() || autoText.toString().empty() ? "{}" : autoText.toString();
    if (player && player->xp() == 1 && params) {
        Value tutorialRoom = params->getString("tutorial_room");
        if (!tutorialRoom.isNullish() && !tutorialRoom.toString().empty()) {
            std::string mode = tutorialRoom.toString();
            // Lower-casing makes "POP" and "pop" equal: both turn the special-room mode off, and
            // any other non-empty text turns it on. The unsigned char parameter matters because
            // tolower() is undefined for negative values other than EOF.
            std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::tolower(c); });
            const auto memory = AppMemory::of(injector);
            memory->tutorial.splRoomMode = mode != "pop";
            log("tutorial room", tutorialRoom, "special-room mode", memory->tutorial.splRoomMode);
        }
    }
    Value lastPlayed =
        player ? JsonHelpers::jsonObject(player->getData("last_played_room").toString()) : Value::object();
    auto settings = getInjectedInstance<BingoSettingsXML>();
    // Without settings the lobby value is no container, so the list is empty, no room can be
    // listed in it, and the lobby is shown below.
    Value roomList = buildLobbyRoomList(settings ? settings->getSettings("lobbys", "lobby") : Value());
    // Stored before the screen events go out, so that their handlers can already read the flat
    // list from the settings.
    if (settings) settings->setLobbies(nsModelSetterKey(), roomList);

    Value room = firstRoom(JsonHelpers::jsonObject(autoEntry), lastPlayed, roomList);
    if (room.isNullish()) {
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
    } else {
        dispatch(std::make_shared<BingoUIEvent>(
            BingoUIEvent::ENTER_ROOM,
            std::make_shared<EnterRoomEventVO>(room.get("room_type").toString(), room.get("room_id").toInt())));
    }
    fadeOutSplash();
    dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_RETENTION_BONUS));
    showFeedReward();
    progress(10, "LobbyImageLoaded");
    // The flag is written as false too, when there is no player or the level is above the limit; a
    // level equal to the limit still counts as offline.
    if (auto env = core::GameEnvironment::current())
        env->setValue(nsGameEnvSetterKey(), core::BingoSFSProConnector::KEY_OFFLINE_MODE,
                      Value(player && player->level() <= BingoMirlo::OFFLINE_MODE_LEVEL));
    // Here too, an experience of exactly 1 marks the player as a beginner. The started service is
    // mapped only when the injector has none yet, so an existing mapping is not replaced.
    if (player && player->xp() == 1 && injector) {
        auto tutorial = std::dynamic_pointer_cast<TutorialService>(
            StartupServices::start(*injector, StartupClassNames::TutorialServiceValentine));
        if (tutorial && !injector->hasMapping<TutorialService>()) injector->mapValue<TutorialService>(tutorial);
    }
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_LOBBY_LOADED, std::make_shared<LoggerEventVO>()));
    if (injector) StartupServices::start(*injector, StartupClassNames::SFSConnectionMonitor);
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_LOBBY_LOAD));
    release();
}

// Starts the fade and returns at once; the command is normally released long before the tween
// ends. The completion callback therefore captures no this: it owns the splash, which keeps it
// alive until it is removed, and holds the injector weakly, so a fade does not keep a dropped
// context alive.
void CmdAppPreloaderComplete::fadeOutSplash() {
    if (!_splash) return;
    auto splash = _splash;
    std::weak_ptr<platform::mvc::Injector> injector = this->injector();
    Value vars = Value::object();
    vars.set("alpha", 0);
    vars.set("onComplete", Value::function(platform::Callback([splash, injector] {
                 // The parent is looked up at the end of the fade, as the splash may have been
                 // taken off the display by then. Until this point "splashScreen" stays mapped.
                 if (auto parent = splash->parent()) parent->removeChild(splash);
                 if (auto live = injector.lock()) live->unmap<platform::display::DisplayObject>("splashScreen");
             })));
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(splash), SPLASH_FADE_SECONDS,
                                              vars);
}

void CmdAppPreloaderComplete::showFeedReward() {
    auto params = getInjectedInstance<core::AppParams>();
    Value feed = params ? params->getString("feed_rwd") : Value();
    // Text of up to three characters holds no reward: "{}" has two and is skipped without being
    // parsed.
    if (feed.isNullish() || feed.toString().size() <= 3) return;
    Value reward = JsonHelpers::jsonObject(feed.toString());
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = reward.get("title").toString();
    vo->body = reward.get("message").toString();
    auto locale = getInjectedInstance<core::LocaleXML>();
    // Without a locale the button is still created, with an empty label.
    vo->buttonTexts = {locale ? locale->msg("259") : std::string()};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->hideClose = false;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, false)));
}

void CmdAppPreloaderComplete::progress(int percent, const std::string& message) {
    Value data = Value::object();
    data.set("percent", percent);
    data.set("message", message);
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::PROGRESS, data));
}

}  // namespace bingo
