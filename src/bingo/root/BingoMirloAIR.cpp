/*
 * Starts the app once the root reaches the stage, and again after a reload. Both ways go through
 * initAirApp, which hooks the host's notices and hands the root parameters to initGame. The splash
 * is made in createGameContainer and handed to the injector in initContext, so the container has
 * to come first. From then on the code mostly translates: host notices, back presses, launch links
 * and billing results go out as context events, while progress and consent requests come in from
 * the context's bus. Listener ids, the progress count and the splash pointers are state that a
 * reload clears or renews.
 */
#include "bingo/root/BingoMirloAIR.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/device/events/AirNativeEvent.h"
#include "bingo/device/events/BingoAIREvent.h"
#include "bingo/device/services/PreloaderHandler.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/root/BingoAirSettings.h"
#include "bingo/root/BingoContext.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/models/AppParams.h"
#include "core/services/popup/PopupController.h"
#include "core/services/sound/SoundManager.h"
#include "core/view/FlashSprite.h"
#include "platform/device/DeviceExtension.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/HostEvent.h"
#include "platform/mvc/Injector.h"

namespace bingo {

using core::GameEnvironment;
using platform::Value;

BingoMirloAIR::BingoMirloAIR() {
    // The start waits for the stage because a constructor is too early: subclass constructors have
    // not yet set their constants, and overrides such as buildRootParams would not be reached.
    _addedListener =
        addEventListener(platform::display::DisplayEvent::ADDED_TO_STAGE, [this](platform::events::Event&) {
            // Taken off before the start, so that putting the root on a stage again does not start
            // the app twice.
            removeEventListener(_addedListener);
            _addedListener = 0;
            initAirApp();
        });
}

void BingoMirloAIR::initAirApp() {
    addRemoveNativeAppEvents(true);
    log("InitAirApp");
    if (auto stage = displayStage()) stage->setFrameRate(24);
    initGame(buildRootParams());
    // A reload comes through here too, and this flag keeps it from running initANEs a second time.
    if (_isThisFirstLaunch) {
        initANEs();
        _isThisFirstLaunch = false;
    }
}

Value BingoMirloAIR::buildRootParams() const {
    Value params = Value::object();
    // The shorter side is the height whichever way the screen is held: 768 x 1024 gives scrWidth
    // 1024 and scrHeight 768. Fractions are cut off.
    params.set("scrHeight", static_cast<int>(std::min(airScreenResolution.x, airScreenResolution.y)));
    params.set("scrWidth", static_cast<int>(std::max(airScreenResolution.x, airScreenResolution.y)));
    // An empty endpoint leaves its key out altogether, so a reader can tell "not given" from a
    // value.
    auto put = [&params](const char* key, const std::string& value) {
        if (!value.empty()) params.set(key, value);
    };
    put("bootup_url", endpoints.bootupUrl);
    put("login_url", endpoints.loginUrl);
    put("flash_full_log", endpoints.fullLogUrl);
    put("register_log", endpoints.registerLogUrl);
    return params;
}

void BingoMirloAIR::addRemoveNativeAppEvents(bool add) {
    // Old listeners go first even when adding, so a repeated call with true cannot double the
    // notices. Each id is kept with the host that issued it, since the current host may be another
    // one by then. The host pointers are not owning.
    for (auto& [host, id] : _hostListeners)
        host->removeEventListener(id);
    _hostListeners.clear();
    auto* host = platform::host::Host::current();
    if (!add || !host) return;
    using platform::host::HostEvent;
    _hostListeners.emplace_back(host, host->addEventListener(HostEvent::ACTIVATE, [this](auto&) { onAppActivate(); }));
    _hostListeners.emplace_back(host,
                                host->addEventListener(HostEvent::DEACTIVATE, [this](auto&) { onAppDeactivate(); }));
    _hostListeners.emplace_back(host, host->addEventListener(HostEvent::BACK_KEY, [this](auto&) {
        // The host reports the back key as a single notice, so press and release are played
        // together. Without the release the key would count as held, and handleKeyPress would
        // ignore the next one.
        handleKeyPress(KEY_BACK);
        handleKeyUp();
    }));
}

void BingoMirloAIR::updateEnvironment() {
    BingoMirlo::updateEnvironment();
    if (auto env = GameEnvironment::current())
        env->setValue(nsGameEnvSetterKey(), GameEnvironment::KEY_IS_AIR_BUILD, Value(true));
}

void BingoMirloAIR::createGameContainer() {
    BingoMirlo::createGameContainer();
    // The asset factory is empty unless a subclass sets it, and calling an empty std::function
    // throws.
    if (SPLASH_SCREEN_ASSET) addSplashScreen();
}

void BingoMirloAIR::addSplashScreen() {
    _splashScreen = std::make_shared<core::FlashSprite>();
    auto art = SPLASH_SCREEN_ASSET();
    _splashScreenProgress = std::dynamic_pointer_cast<platform::display::Sprite>(art->getChildByName("mc"));
    auto env = GameEnvironment::current();
    const double w = env ? env->getNum(GameEnvironment::KEY_SCREEN_WIDTH) : 1280;
    const double h = env ? env->getNum(GameEnvironment::KEY_SCREEN_HEIGHT) : 800;
    // The art is fitted by height and centred by width, so a narrower screen crops its sides. At
    // 1024 x 768 the scale is 0.96, the art becomes 1228.8 wide, and x is -204.8 cut to -204 and
    // halved to -102.
    const double s = h / 800;
    _splashScreen->setX(static_cast<double>(static_cast<std::int64_t>(w - 1280 * s) >> 1));
    _splashScreen->setY(static_cast<double>(static_cast<std::int64_t>(h - 800 * s) >> 1));
    _splashScreen->addChild(art);
    _splashScreen->setScale(s);
    addChild(_splashScreen);
    // Art without "mc", "progressBar" or "msk" is accepted: a failed lookup or cast gives null and
    // the mask is left alone.
    if (_splashScreenProgress) {
        auto bar = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            _splashScreenProgress->getChildByName("progressBar"));
        if (auto mask = bar ? bar->getChildByName("msk") : nullptr) mask->setX(0);
    }
}

void BingoMirloAIR::initContext() {
    BingoMirlo::initContext();
    auto context = this->context();
    if (!context) return;
    auto bus = context->eventDispatcher();
    // The id is kept because preloaderProgressListener removes this listener when loading
    // completes.
    _progressListener = bus->addEventListener(PreloaderEvent::PROGRESS, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) preloaderProgressListener(event->eventData()->data());
    });
    // The context lives inside the root: the injector points at the root without owning it.
    const std::shared_ptr<core::GameClass> root(std::shared_ptr<void>(), this);
    // Mapped before the preloader handler is requested below, so the splash is already known to
    // the injector when the handler is obtained and initialised.
    context->injectSplashScreen(_splashScreen, _splashScreenProgress, root);
    auto injector = context->getInjector();
    _preloaderHandler = injector->getInstance<PreloaderHandler>();
    if (_preloaderHandler) _preloaderHandler->init();
    // No id is kept for this listener or the purchase one: they stay for the life of the bus, and
    // the context made after a reload gets its own.
    bus->addEventListener(BingoAIREvent::RELOAD_CLEANUP_COMPLEET, [this](auto&) { reloadCleanupCompelteListener(); });
    bus->addEventListener(BingoAIREvent::PURCHASE_CALLBACK, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) purchaseCallback(event->eventData()->data());
    });
    injector->mapValue<Value>(std::make_shared<Value>(deviceRecord()), "DeviceUID");
    _gdprListener = bus->addEventListener(core::GameEvent::SHOW_GDPR, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) showGDPRPopup(event->eventData()->data());
    });
}

Value BingoMirloAIR::deviceRecord() const {
    // All nine keys are set up front, so a reader finds each of them in any record returned. Off a
    // device only the last five are then filled in; the four identifiers keep their initial value.
    Value record = Value::object();
    for (const char* key : {"udid", "imei", "macId", "androidId", "type", "manu", "model", "osver", "deviceName"})
        record.set(key, "");
    if (BingoAirSettings::RUNNING_ON_DEVICE()) return record;
    // Off a device there are no identifiers to read, but the desktop tells what it knows of itself.
    auto device = platform::device::DeviceExtension::shared();
    // Without the extension the result is a null value instead of a record, and initContext maps
    // it as it is.
    if (!device) return Value(nullptr);
    const auto& details = device->details();
    // Seven inches counts as a tablet already, so a desktop that reports 15.6 is a "Tab".
    record.set("type", details.diagonalInches >= 7 ? "Tab" : "Phone");
    record.set("manu", details.manufacturer);
    record.set("model", details.model);
    record.set("osver", details.osVersion);
    record.set("deviceName", details.deviceName);
    return record;
}

void BingoMirloAIR::preloaderProgressListener(const Value& data) {
    const double percent = data.get("percent").toNumber();
    // Each notice carries an increment, not a total. The sum stops at 50: from 30, a step of 25.9
    // is cut to 25 and the 55 becomes 50. A percent that is not finite adds nothing.
    _preloaderProgress =
        std::min(50, _preloaderProgress + static_cast<int>(std::isfinite(percent) ? std::trunc(percent) : 0));
    // The count runs to 50, so it is doubled for the logged percentage: 30 reads as "60% Loaded".
    log("_preloaderProgress == ", data.get("percent"), data.get("message"), _preloaderProgress,
        std::to_string(_preloaderProgress * 2) + "% Loaded");
    auto context = this->context();
    if (!context) return;
    if (_preloaderProgress < 50) {
        Value notice = Value::object();
        notice.set("bytesLoaded", _preloaderProgress);
        notice.set("bytesTotal", 50);
        context->dispatchEvent(std::make_shared<core::GameEvent>(PreloaderHandler::PROGRESS, notice));
        return;
    }
    log("preloader dispatched ", _preloaderProgress);
    // Removed before completion is announced, so that late progress notices, which would still
    // find the count at 50, cannot announce it again.
    context->eventDispatcher()->removeEventListener(_progressListener);
    _progressListener = 0;
    context->dispatchEvent(std::make_shared<core::GameEvent>(PreloaderHandler::INIT_COMPLETE));
}

void BingoMirloAIR::showGDPRPopup(const Value& request) {
    log("Showing GDPR Popup");
    auto context = this->context();
    if (!context) return;
    // One request per context is served: the listener goes at once, so a second request cannot
    // stack another popup.
    context->eventDispatcher()->removeEventListener(_gdprListener);
    _gdprListener = 0;
    auto injector = context->getInjector();
    auto params = injector->getInstance<core::AppParams>();
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "We've updated our terms";
    vo->body = "To continue playing, you need to confirm that you agree to our Terms of Service and have read our "
               "Privacy Policy.";
    // The order matters, as the addresses are stored by position: terms first, privacy second. A
    // missing one still takes its place as an empty string, so the other does not shift.
    for (const char* page : {"page_tos", "page_privacy"}) {
        Value url = params ? params->getString(page) : Value();
        vo->param.push_back(url.isNullish() ? std::string() : url.toString());
    }
    const Value callback = request.get("callback");
    const Value userData = request.get("usrData");
    // Both values are captured by copy because the popup is answered after this request has gone.
    // The popup's own argument is ignored; the requester gets its user data back, and a request
    // without a callback is simply not answered.
    vo->callback = platform::Callback([callback, userData](const Value&) {
        if (auto call = callback.callback()) call->call({userData});
    });
    // A pointer to the root that owns nothing: an owning one could keep the root alive through its
    // own popup. It is valid only while the root lives.
    vo->customContainer = std::shared_ptr<platform::display::DisplayObjectContainer>(std::shared_ptr<void>(), this);
    vo->hasNoMediator = true;
    auto popup = std::make_shared<PopupGDPR>();
    popup->setVO(nsVOSetterKey(), vo);
    UILayout::fitToScreen(*popup);
    if (auto controller = injector->getInstance<core::PopupController>()) controller->add(popup, true);
}

void BingoMirloAIR::purchaseCallback(const Value& data) {
    // Repacks the loose billing data as a typed event. Only the order id may be absent, and it
    // then travels as an empty string.
    dispatchContextEvent(std::make_shared<BingoGameEvent>(
        BingoGameEvent::PURCHASE_CALLBACK,
        std::make_shared<PurchaseCallbackEventVO>(
            data.get("status").toInt(), data.get("rwd").toString(), data.get("pack").native<PopupVOStorePack>(),
            data.get("orderId").isNullish() ? std::string() : data.get("orderId").toString())));
}

// Counterpart of onAppDeactivate: sound is muted when the app leaves the foreground and restored
// here.
void BingoMirloAIR::onAppActivate() {
    log("App Activated...");
    dispatchContextEvent(std::make_shared<core::GameEvent>(core::SoundManager::UN_MUTE));
}

void BingoMirloAIR::onAppDeactivate() {
    log("App De-Activated...");
    dispatchContextEvent(std::make_shared<core::GameEvent>(core::SoundManager::MUTE));
}

void BingoMirloAIR::onAppInvoke(const std::string& reason, const std::vector<std::string>& arguments) {
    std::string all;
    for (const auto& a : arguments)
        all += (all.empty() ? "" : ",") + a;
    log("Invoking App: " + reason + ", " + (arguments.empty() ? std::string() : arguments.front()) + ", " + all);
    auto& link = memory()->launchLink;
    // Cleared first, so a launch without a usable link does not keep the one from an earlier
    // launch. An empty first argument or the text "null" counts as no link.
    link.reset();
    if (!arguments.empty() && !arguments.front().empty() && arguments.front() != "null") link = arguments.front();
    Value args = Value::array();
    for (const auto& a : arguments)
        args.push(Value(a));
    Value data = Value::object();
    data.set("reason", reason);
    data.set("arguments", args);
    // Sent last, so listeners already find the new launch link in memory. The event carries every
    // argument, not just the first.
    dispatchContextEvent(std::make_shared<AirNativeEvent>(AirNativeEvent::APP_INVOKE, data));
}

void BingoMirloAIR::handleKeyPress(int keyCode, bool onTextField) {
    // One key at a time: -1 means none is held, and until handleKeyUp resets it, auto-repeats and
    // further keys are dropped.
    if (_currentPressedKey > -1) return;
    _currentPressedKey = keyCode;
    const bool back = keyCode == KEY_BACK || (!BingoAirSettings::RUNNING_ON_DEVICE() && keyCode == KEY_BACKSPACE);
    // In a text field the key is still recorded as held but sends no notice, so deleting a
    // character with backspace does not also navigate back.
    if (back && !onTextField) dispatchContextEvent(std::make_shared<AirNativeEvent>(AirNativeEvent::BACK_KEY_CLICK));
}

void BingoMirloAIR::handleKeyUp() {
    _currentPressedKey = -1;
}

void BingoMirloAIR::reloadCleanupCompelteListener() {
    _preloaderProgress = 0;
    // The clean-up notice is still being dispatched on the bus that is about to go.
    std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
    auto restart = [this, self] {
        if (self.expired()) return;
        // Teardown runs before the new start: the handler goes ahead of its context, and the old
        // splash leaves the display list before its pointers are dropped. initAirApp then builds
        // everything anew.
        _preloaderHandler.reset();
        dropContext();
        if (_splashScreen && _splashScreen->parent()) _splashScreen->parent()->removeChild(_splashScreen);
        _splashScreen.reset();
        _splashScreenProgress.reset();
        addRemoveNativeAppEvents(false);
        initAirApp();
    };
    // Deferring lets the current dispatch finish before its bus is destroyed. With no host there
    // is nothing to defer to, so the restart runs at once.
    if (auto* host = platform::host::Host::current())
        host->defer(restart);
    else
        restart();
}

}  // namespace bingo
