/*
 * Follows the device extension's notices and the game's events to decide how long the app may stay
 * in the background. initService hooks up both sources; a minimise notice mutes the sound, flushes
 * the queued calls, notes the time and registers for timer ticks, and timerListener then measures
 * the stay until a maximise notice or the exit. Names in _flows hold the exit back, and the last
 * one to end in the background starts the count afresh. Local notifications are scheduled once the
 * preloader is complete.
 */
#include "bingo/device/services/ane/MobileDeviceService.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/events/BingoAIREvent.h"
#include "core/GameEnvironment.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/AppParams.h"
#include "core/services/GameTimer.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "core/services/sound/SoundManager.h"
#include "core/utils/JsonHelpers.h"
#include "platform/device/DeviceExtension.h"
#include "platform/device/DeviceNotice.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::MobileDeviceService, bingo::StartupClassNames::MobileDeviceService)

namespace bingo {

using platform::Value;
using platform::device::DeviceExtension;
using platform::device::DeviceNotice;

namespace {

Value noticeData(platform::events::Event& e) {
    auto* notice = dynamic_cast<DeviceNotice*>(&e);
    return notice ? notice->data : Value();
}

}  // namespace

bool MobileDeviceService::isSupported() const {
    return DeviceExtension::shared() != nullptr;
}

void MobileDeviceService::initService(const Value& params) {
    BingoANEServices::initService(params);
    // The held extension doubles as the mark of a finished set-up: a second call stops here, so no
    // listener is added twice.
    if (_extension) return;
    if (!isSupported()) {
        log("Device extension not supported");
        return;
    }
    _gameTimer = getInjectedInstance<core::GameTimer>();
    _extension = DeviceExtension::shared();
    // Ids are kept in two lists because cleanUp must return each to its source: these to the
    // extension, _busListeners to the event bus.
    auto on = [this](const char* type, platform::events::Listener listener) {
        _extensionListeners.push_back(_extension->addEventListener(type, std::move(listener)));
    };
    on(DeviceExtension::NETWORK_CHANGE, [this](platform::events::Event& e) {
        const Value data = noticeData(e);
        log("Network reachability changed", data.get("reachable"), data.get("type"));
    });
    for (const char* type : {DeviceExtension::NOTIFICATION_RECEIVED, DeviceExtension::RESUMED_FROM_NOTIFICATION}) {
        on(type, [this](platform::events::Event& e) {
            const Value data = noticeData(e);
            log(e.type(), data.get("title"), data.get("message"), core::JsonHelpers::jsonString(data.get("data")));
        });
    }
    on(DeviceExtension::APP_MAXIMIZED, [this](platform::events::Event&) { onMaximized(); });
    on(DeviceExtension::APP_MINIMIZED, [this](platform::events::Event&) { onMinimized(); });
    _extension->setTheme("dark");
    getDeviceDetails();

    auto flow = [this](const char* type, const char* name, bool start) {
        _busListeners.push_back(addEventListener(
            type, [this, name, start](platform::events::Event&) { start ? flowStarted(name) : flowEnded(name); }));
    };
    flow(IN_APP_PURCHASE, FLOW_PAYMENT, true);
    flow(BingoAIREvent::PURCHASE_CALLBACK, FLOW_PAYMENT, false);
    flow(core::UserLoginEvent::DO_FB_LOGIN, FLOW_SIGN_IN, true);
    // Any of these three ends the sign-in. Whichever comes first clears the flow, and flowEnded
    // ignores the others.
    for (const char* end : {core::UserLoginEvent::FB_APP_LOGIN_SUCCESS, core::UserLoginEvent::FB_APP_LOGIN_FAIL,
                            core::UserLoginEvent::LOGIN_COMPLETE})
        flow(end, FLOW_SIGN_IN, false);
    for (const char* type : {EXTERNAL_FLOW_START, EXTERNAL_FLOW_END}) {
        // Compares pointers, not text; this works because the loop runs over the two constants
        // themselves.
        const bool start = type == EXTERNAL_FLOW_START;
        _busListeners.push_back(addEventListener(type, [this, start](platform::events::Event& e) {
            auto* event = dynamic_cast<core::GameEvent*>(&e);
            const std::string name =
                event && event->eventData() ? event->eventData()->data().get("flow").toString() : "";
            if (name.empty()) return;
            start ? flowStarted(name) : flowEnded(name);
        }));
    }
}

// Gives an empty object until initService has taken the extension, unlike
// getDeviceDetailsForLogin, which asks for the shared one itself.
Value MobileDeviceService::getDeviceDetails() const {
    Value record = Value::object();
    if (!_extension) return record;
    const auto& details = _extension->details();
    record.set("manufacturer", details.manufacturer);
    record.set("model", details.model);
    record.set("osVersion", details.osVersion);
    record.set("deviceName", details.deviceName);
    record.set("diagonalInches", details.diagonalInches);
    log("Device details", core::JsonHelpers::jsonString(record));
    return record;
}

// A Kindle counts as a tablet at any size, Android and iOS go by the diagonal, and other platforms
// are never tablets. On Android 6.8 inches is still a phone and 7 a tablet.
bool MobileDeviceService::isTablet() const {
    if (!isSupported()) return false;
    auto env = core::GameEnvironment::current();
    const std::string platform = env ? env->getString(core::GameEnvironment::KEY_PLATFORM).toString() : "";
    if (platform == core::GameEnvironment::PLATFORM_KINDLE) return true;
    if (platform != core::GameEnvironment::PLATFORM_ANDROID && platform != core::GameEnvironment::PLATFORM_IOS)
        return false;
    return DeviceExtension::shared()->details().diagonalInches > 6.8;
}

// Adds to the caller's fields and overwrites equal names; anything but an object is replaced by a
// new one. Without the extension device_type is "phone" and the four detail fields are left out.
Value MobileDeviceService::getDeviceDetailsForLogin(Value fields) const {
    if (!fields.isObject()) fields = Value::object();
    auto env = core::GameEnvironment::current();
    fields.set("device_type", isTablet() ? "tab" : "phone");
    fields.set("device", env ? env->getString(core::GameEnvironment::KEY_PLATFORM) : Value(nullptr));
    if (auto extension = DeviceExtension::shared()) {
        const auto& details = extension->details();
        fields.set("device_manu", details.manufacturer);
        fields.set("device_model", details.model);
        fields.set("device_os", details.osVersion);
        fields.set("device_name", details.deviceName);
    }
    return fields;
}

void MobileDeviceService::preloaderCompleteListener() {
    if (!_extension) return;
    BingoANEServices::preloaderCompleteListener();
    auto params = getInjectedInstance<core::AppParams>();
    const Value text = params ? params->getString("local_notification") : Value();
    const Value list = text.isString() ? core::JsonHelpers::jsonObject(text.toString()) : Value::object();
    log("local notifications", core::JsonHelpers::jsonString(list));
    std::vector<Value> records;
    if (list.isArray()) records = list.elements();
    // An array's elements were taken above, so its numeric keys are skipped here and just named
    // ones added; for a plain object each key counts. An array with keys 0, 1 and promo gives its
    // elements and then promo.
    for (const auto& key : list.keys()) {
        if (!list.isArray() || key.find_first_not_of("0123456789") != std::string::npos)
            records.push_back(list.get(key));
    }
    for (const auto& record : records) {
        if (!record.isObject()) continue;
        const int id = record.get("id").toInt();
        // Cancelled first so that a notification still pending under this id from an earlier run
        // does not remain beside the new one.
        _extension->cancelLocalNotification(id);
        _extension->scheduleLocalNotification(id, record.get("timeSeconds").toNumber(), record.get("title").toString(),
                                              record.get("message").toString(), "", Value(nullptr), 1,
                                              "Image_144x144.png");
    }
}

// -1 before the timer's first tick: the first tick then stands for the moment.
double MobileDeviceService::now() const {
    return _gameTimer ? _gameTimer->clientTime() : -1;
}

void MobileDeviceService::onMinimized() {
    log("App minimized...");
    dispatch(std::make_shared<core::GameEvent>(core::SoundManager::MUTE));
    // The app may be ended in the background: what the player did must reach the server first.
    if (auto caller = getInjectedInstance<core::AMFBatchCaller>()) caller->flush();
    // Set before the timer is registered, since timerListener ignores ticks while it is false.
    _minimized = true;
    _appMinimizedTime = now();
    registerToTimer();
}

void MobileDeviceService::onMaximized() {
    log("App maximized.");
    dispatch(std::make_shared<core::GameEvent>(core::SoundManager::UN_MUTE));
    _minimized = false;
    _appMinimizedTime = -1;
    deregisterFromTimer();
}

void MobileDeviceService::flowStarted(const std::string& flow) {
    _flows.insert(flow);
}

void MobileDeviceService::flowEnded(const std::string& flow) {
    // A name that was not started changes nothing, so a login without a Facebook sign-in does not
    // touch the count.
    if (!_flows.erase(flow)) return;
    // The background stay counts from the flow's end: the player was busy in the other app.
    if (_flows.empty() && inBackground()) _appMinimizedTime = now();
}

void MobileDeviceService::timerListener(core::GameEvent& event) {
    auto* tick = dynamic_cast<core::GameTimerEvent*>(&event);
    if (!tick || !tick->vo() || !_minimized) return;
    const double time = tick->vo()->clientTime();
    // Fills in the start when now() had no time to give; the stay is then counted from this tick.
    if (_appMinimizedTime < 0) _appMinimizedTime = time;
    if (time - _lastTimerCheckTime < CHECK_EVERY_MS) return;
    _lastTimerCheckTime = time;
    if (!_flows.empty()) return;
    // The stay must exceed the limit: minimised at 10000, a check at 250000 gives 240000 and keeps
    // the app, one at 251000 gives 241000 and ends it.
    if (_lastTimerCheckTime - _appMinimizedTime > BACKGROUND_EXIT_MS) {
        log("Killing App");
        // Deregistered before the exit request so that further ticks do not ask for it again.
        deregisterFromTimer();
        if (auto* host = platform::host::Host::current()) host->requestExit(0);
    }
}

void MobileDeviceService::cleanUp() {
    if (_extension) {
        for (auto id : _extensionListeners)
            _extension->removeEventListener(id);
    }
    _extensionListeners.clear();
    for (auto id : _busListeners)
        removeEventListener(id);
    _busListeners.clear();
    // Dropped after its listeners are removed; an empty _extension also lets initService set
    // everything up again.
    _extension.reset();
    _gameTimer.reset();
    BingoANEServices::cleanUp();
}

}  // namespace bingo
