/*
 * Drives the boot from the local store and the app parameters through settings, login and player
 * data to the game server's room list. Most stages add a listener, start a timed wait and dispatch
 * a request; the completion listener removes itself and starts the next stage. There is one wait
 * at a time, and timerListener turns an overrun into an error event. The command stays detained
 * throughout, and the arrival of the room list releases it.
 */
#include "bingo/commands/app/CmdPostStartup.h"

#include <exception>

#include "bingo/bootstrap/BootStrapPostStartup.h"
#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/device/services/DeviceInfo.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSGameHost.h"
#include "bingo/root/BingoEnvironment.h"
#include "bingo/vo/logger/LoggerTypeLoaderProgressVO.h"
#include "bingo/vo/logger/LoggerTypeSessionStartVO.h"
#include "core/GameEnvironment.h"
#include "core/bootstrap/ViewMediatorsList.h"
#include "core/data/LocalSavedData.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"
#include "core/events/mvc/DynamicMediatorsMapEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/models/AppParams.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "core/services/popup/PopupController.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/services/sound/SoundManager.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "core/view/FlashSprite.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Injector.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace bingo {

namespace HttpLoads = core::HttpLoads;
namespace JsonHelpers = core::JsonHelpers;
namespace Log = core::Log;
using platform::Value;

// The HTTP client outlives the command, so a request still open is withdrawn here.
CmdPostStartup::~CmdPostStartup() {
    if (_appParamsLoader) HttpLoads::httpClient().cancel(_appParamsLoader);
}

void CmdPostStartup::execute() {
    // Fetched before anything else, because the answer to loadAppParams is dropped when it is
    // missing.
    _appParams = getInjectedInstance<core::AppParams>();
    // One hold for the whole boot, given back by release.
    setDetainCounter(1);
    PlatformPostStartupCommand::execute();
    openLocalStore();
    loadAppParams();
    mapMediators();
    if (auto injector = this->injector()) RegisteredClass::mapSingleton(*injector, StartupClassNames::LiveDebugger);
    addReportButton();
}

void CmdPostStartup::openLocalStore() {
    auto store = getInjectedInstance<core::LocalSavedData>();
    if (!store) return;
    store->initialize(BingoEnvironment::KEY);
    Value data = store->data();
    // On a first start the quality is stored as "1", which the test below reads as high.
    if (data.get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).isNullish())
        data.set(core::LocalSavedData::KEY_HD_STAGE_QUALITY, "1");
    // A lost write would silently undo the player's choices, so it is reported.
    if (!store->flush()) Log::logError("Failed to write the local store " + std::string(BingoEnvironment::KEY));
    // A loose comparison, so a stored number 1 and the text "1" both mean high; other values give
    // medium.
    const bool high = data.get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).looseEquals(Value("1"));
    log("stage quality", high ? "high" : "medium");
    auto injector = this->injector();
    if (injector && injector->hasMapping<platform::display::Stage>())
        if (auto stage = getInjectedInstance<platform::display::Stage>())
            stage->setQuality(high ? platform::display::StageQuality::High : platform::display::StageQuality::Medium);
}

// Runs once from execute and again from appParamsFailed for each further try.
void CmdPostStartup::loadAppParams() {
    // At most one request is open at a time, so two answers can never both start the next stage.
    if (_appParamsLoader) HttpLoads::httpClient().cancel(_appParamsLoader);
    _appParamsLoader = 0;
    auto env = core::GameEnvironment::current();
    const std::string url = env ? env->getString(BingoEnvironment::KEY_APP_PARAMS_PATH).toString() : std::string();
    log("appParametersPath - " + url);
    // The wait starts with the first try alone, so its limit covers all the tries together; a
    // restart on each retry would stretch it.
    if (_appParamsRetryCount == 0) waitFor(Step::AppParams);
    auto request = platform::net::HttpRequest::get(url);
    // Limits a single try, apart from the limit on the whole stage.
    request.timeoutMs = APP_PARAMS_TIMEOUT_MS;
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    _appParamsLoader =
        HttpLoads::httpClient().send(std::move(request), [this, self](const platform::net::HttpResponse& r) {
            if (self.expired()) return;
            // Cleared first: the request is finished, and a retry from appParamsFailed stores its
            // own id here, which must not be overwritten afterwards.
            _appParamsLoader = 0;
            if (r.ok())
                appParamsListener(r.text());
            else
                appParamsFailed(r.error);
        });
}

// Retries at once, without a pause. If APP_PARAMS_TRIES were 3, the first two failures would load
// again and the third would bring the count to 3 and give up.
void CmdPostStartup::appParamsFailed(const std::string& error) {
    Log::logError("Failed to load App Params, Retry - " + std::to_string(_appParamsRetryCount) + ", Error - " + error);
    ++_appParamsRetryCount;
    if (_appParamsRetryCount < APP_PARAMS_TRIES) {
        loadAppParams();
    } else {
        // Ends the wait, so that the timeout does not report the same failure a second time.
        waitFor(Step::None);
        dispatch(std::make_shared<GameLoadFailEvent>(GameLoadFailEvent::APP_PARAMS));
    }
}

// The parameters are filled in before the steps below, which read the remoting address, the
// upgrade text and later the game server's address from them.
void CmdPostStartup::appParamsListener(const std::string& text) {
    auto injector = this->injector();
    if (!injector || !_appParams) return;
    waitFor(Step::None);
    _appParams->init(nsModelSetterKey(), JsonHelpers::jsonObject(text));
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_APP_PARAMS_LOAD));
    loadingProgress("bootupLoaded");
    if (auto caller = getInjectedInstance<core::AMFBatchCaller>())
        caller->initialize(_appParams->getString("amf_smartGate_url").toString());
    if (auto popups = getInjectedInstance<core::PopupController>()) popups->initService();
    core::BootStrapBase::create<BootStrapPostStartup>(injector, commandMap(), mediatorMap());

    Value upgrade = _appParams->getString("upgrade_popup");
    // Texts of up to five characters count as no upgrade: "0" and "false" go straight on to the
    // settings, while a longer text brings up the popup.
    if (!upgrade.isNullish() && upgrade.toString().size() > 5) {
        log("Showing upgrade popup");
        Value data = Value::object();
        std::weak_ptr<platform::mvc::Command> self = shared_from_this();
        // The boot goes on from the popup's callback. No wait runs in the meantime, so the player
        // can leave the popup open without a timeout.
        data.set("callback", Value::function(platform::Callback([this, self] {
                     if (!self.expired()) loadGameSettings();
                 })));
        dispatch(std::make_shared<BingoEvent>(BingoEvent::SHOW_APP_UPDATE, data));
    } else {
        loadGameSettings();
    }
}

// Each table gets the pairs collected so far and returns the list for the next one. A name without
// a registered class is skipped, and one event maps the whole list.
void CmdPostStartup::mapMediators() {
    core::ViewMediatorPairs pairs;
    using N = StartupClassNames;
    for (const char* name :
         {N::MediatorsListHUDView, N::MediatorsListPopup, N::MediatorsListLobby, N::MediatorsListAnims}) {
        if (auto table = RegisteredClass::create<core::ViewMediatorsList>(name))
            pairs = table->getList(std::move(pairs));
    }
    dispatch(std::make_shared<core::DynamicMediatorsMapEvent>(core::DynamicMediatorsMapEvent::MAP, std::move(pairs)));
}

void CmdPostStartup::addReportButton() {
    auto button = RegisteredClass::create<core::FlashSprite>(StartupClassNames::HUDReportIssueBtn);
    auto viewport = getInjectedInstance<BingoViewPort>();
    // The button is optional: with no class registered under its name the screen goes without it.
    if (!button || !viewport) return;
    viewport->addReportBtn(button);
    // Placed after it was added, at the y of the layout's RESOLUTION entry; without that entry it
    // keeps its own.
    if (auto bottom = UILayout::getPos(UILayoutKeys::RESOLUTION)) button->setY(bottom->y);
}

void CmdPostStartup::loadGameSettings() {
    // A repeated call, for instance from the upgrade popup's callback, does not start a second
    // load while the listener is set.
    if (_settingsListener) return;
    // Added before the request goes out, so that a completion raised during the dispatch is not
    // missed.
    _settingsListener = _listeners.add(eventDispatcher(), PreloaderEvent::GAME_SETTINGS_LOAD_COMPLETE,
                                       [this](platform::events::Event&) { gameSettingsLoadCompleteListener(); });
    waitFor(Step::Settings);
    progress(10, "AppParamsLoaded");
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::GAME_SETTINGS_LOAD));
}

void CmdPostStartup::gameSettingsLoadCompleteListener() {
    loadingProgress("gameSettingsLoaded");
    // The listener goes before the login starts, so one completion moves the boot on once.
    _listeners.remove(_settingsListener);
    waitFor(Step::None);
    progress(10, "GameSettingsLoaded");
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_CONFIG_LOAD));

    if (auto rootParams = getInjectedInstance<Value>("rootParams")) {
        // Start parameters that are no container are replaced by an empty object, since the
        // country has to be set on one.
        if (!rootParams->isContainer()) *rootParams = Value::object();
        rootParams->set("deviceCountry", deviceCountry());
        // Handed over after the country was added, so that the app parameters receive it as well.
        if (_appParams) _appParams->setParams(nsModelSetterKey(), *rootParams, true);
    }
    makeLoginCommand();
}

// The SIM's country comes first, and the device's is asked when the SIM gives none. A failing
// device call must not stop the boot, so an exception gives "US".
std::string CmdPostStartup::deviceCountry() const {
    try {
        std::string country = DeviceInfo::SimCountry();
        return country.empty() ? DeviceInfo::DeviceCountry() : country;
    } catch (const std::exception&) {
        log("Error Get Device Country From ANE");
        return "US";
    }
}

// No wait is started here: the player may take any time to choose a login, and timing resumes with
// the player data.
void CmdPostStartup::makeLoginCommand() {
    _loginListener = _listeners.add(eventDispatcher(), core::UserLoginEvent::LOGIN_COMPLETE,
                                    [this](platform::events::Event&) { loginCompleteListener(); });
    dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::ASK_TO_CHOOSE));
}

void CmdPostStartup::loginCompleteListener() {
    _listeners.remove(_loginListener);
    // Listener first, request second, as in the other stages, so that an early answer finds its
    // listener.
    _userGetListener = _listeners.add(eventDispatcher(), core::GameAMFCallsEvent::USER_GET_COMPLETE,
                                      [this](platform::events::Event&) { userGetCompleteListener(); });
    waitFor(Step::Player);
    dispatch(std::make_shared<core::GameAMFCallsEvent>(core::GameAMFCallsEvent::USER_GET));
}

// The wait for the player is not ended here; initSFS replaces it with the one for the room list.
void CmdPostStartup::userGetCompleteListener() {
    loadingProgress("userGetComplete");
    dispatch(
        std::make_shared<LoggerEvent>(LoggerEvent::TYPE_NEW_SESSION, std::make_shared<LoggerTypeSessionStartVO>()));
    _listeners.remove(_userGetListener);
    log("UserGetCompleteListener");
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_USER_DATA_LOAD));
    initSFS();
}

void CmdPostStartup::initSFS() {
    auto injector = this->injector();
    if (!injector) return;
    // Registered before connect, so that the room list cannot arrive unheard.
    _roomListListener = _listeners.add(eventDispatcher(), core::SmartFoxConnectorEvent::ROOM_LIST_UPDATE,
                                       [this](platform::events::Event&) { sfsRoomsListListener(); });
    // Starts even when no connector is mapped; the stage then runs into its time limit and is
    // reported there.
    waitFor(Step::RoomList);
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) {
        connector->initService(_appParams ? _appParams->getString("sfs_url") : Value());
        connector->connect();
    }
    OfflineSFSGameHost::mapService(injector, eventDispatcher());
}

// The last stage. The wait ends before the release, and the progress event goes out while the
// command is still detained.
void CmdPostStartup::sfsRoomsListListener() {
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_SFS_CONNECTED));
    loadingProgress("sfsConnected");
    _listeners.remove(_roomListListener);
    waitFor(Step::None);
    progress(5, "SFSRoomListLoaded");
    release();
}

void CmdPostStartup::release() {
    // The clean-up and the base release run once, however often this is called.
    if (_released) return;
    _released = true;
    deregisterFromTimer();
    // A boot that got this far starts the count of failed starts afresh.
    AppMemory::of(injector())->startup.failedStarts = 0;
    getInjectedInstance<core::SoundManager>();
    _appParams.reset();
    // Nothing may answer into a released command, so an open request is withdrawn.
    if (_appParamsLoader) HttpLoads::httpClient().cancel(_appParamsLoader);
    _appParamsLoader = 0;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CACHE_ASSETS_CLASSES));
    // The base release comes last, after every use of the injector and the dispatcher.
    PlatformPostStartupCommand::release();
}

// The percent is the stage's own share, not a running total: the calls here pass 10, 10 and 5.
void CmdPostStartup::progress(int percent, const std::string& message) {
    Value data = Value::object();
    data.set("percent", percent);
    data.set("message", message);
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::PROGRESS, data));
}

// A logger event for the stage reached; CmdFloxLogger drops this kind, so it does not end up in
// the analytics record.
void CmdPostStartup::loadingProgress(const std::string& stage) {
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_LOADING_PROGRESS,
                                           std::make_shared<LoggerTypeLoaderProgressVO>(stage)));
}

// Replaces whatever was being waited for and resets its clock, so a new stage never inherits time
// from the one before. Step::None stops the ticks.
void CmdPostStartup::waitFor(Step step) {
    _waiting = step;
    // Minus one means not started: the first tick sets the start, so the time is taken from the
    // timer's clock alone.
    _waitStartedAt = -1;
    if (step == Step::None)
        deregisterFromTimer();
    else
        registerToTimer();
}

void CmdPostStartup::timerListener(core::GameEvent& tick) {
    auto* timerTick = dynamic_cast<core::GameTimerEvent*>(&tick);
    // Other events, and a tick that comes after the wait has ended, are ignored.
    if (!timerTick || !timerTick->vo() || _waiting == Step::None) return;
    const double now = timerTick->vo()->clientTime();
    // With a first tick at 5000 and a limit of, say, 30000, ticks below 35000 return and the one
    // at 35000 or later times the step out.
    if (_waitStartedAt < 0) _waitStartedAt = now;
    const double limit = _waiting == Step::AppParams ? APP_PARAMS_TIME_LIMIT_MS : STEP_TIME_LIMIT_MS;
    if (now - _waitStartedAt < limit) return;
    // Kept aside, because waitFor overwrites _waiting. Ending the wait before the report makes
    // each timeout count once.
    const Step step = _waiting;
    waitFor(Step::None);
    stepTimedOut(step);
}

// Reports the overrun without releasing the command. The stage listeners stay in place, so a late
// answer to one of them still carries the boot on.
void CmdPostStartup::stepTimedOut(Step step) {
    switch (step) {
        case Step::AppParams:
            // The parameters have no listener but an open request; withdrawing it keeps a late
            // answer or a retry from following the error.
            if (_appParamsLoader) HttpLoads::httpClient().cancel(_appParamsLoader);
            _appParamsLoader = 0;
            Log::logError("The boot-up parameters did not arrive in time");
            dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_NO_INTERNET,
                                                            Value("APP_PARAMS - no answer in time")));
            break;
        case Step::Settings:
            Log::logError("Settings, locale or asset pack did not arrive in time");
            dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_NO_INTERNET,
                                                            Value("GAME_SETTINGS - no answer")));
            break;
        case Step::Player: {
            Log::logError("The player did not arrive in time");
            Value fault = Value::object();
            // The message is plain text, so CmdErrorEvent shows its general "Something went
            // wrong." with the reload button and puts this text in the record.
            fault.set("message", "User.get - no answer");
            dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_AMF_FAULT, fault));
            break;
        }
        case Step::RoomList:
            Log::logError("The game server did not list its rooms in time");
            // A missing room list is reported as a failed load, like the parameters after their
            // last try, not as a GameErrorEvent.
            dispatch(std::make_shared<GameLoadFailEvent>(GameLoadFailEvent::SFS_CONNECT));
            break;
        case Step::None:
            break;
    }
}

}  // namespace bingo
