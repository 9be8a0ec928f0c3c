/*
 * Runs a race between three outcomes of the social sign-in: a success event, a failure event and a
 * timeout. execute() arms them and asks the connector to sign in; the first outcome goes through
 * stopWaiting(), which sets _answered and disarms the others. Success copies the session's user id
 * into the shared parameters and makes the login call, whose fields getUrlParams() fills. Failure
 * raises the guest login and releases the command.
 */
#include "bingo/device/commands/UserFBLoginCommandAIR.h"

#include "bingo/device/classes/FBConnectorAir.h"
#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/AppParams.h"
#include "platform/host/Host.h"

namespace bingo {

using platform::Value;

namespace {

// Gives an empty string for a null or undefined value, so that no textual form of null ends up in
// a request field.
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

void UserFBLoginCommandAIR::execute() {
    _device = "android";
    _fbConnector = getInjectedInstance<FBConnectorAir>();
    auto bus = eventDispatcher();
    if (bus) {
        // Both listeners are added before connect(), so an answer raised from inside that call is
        // heard too.
        _successListener =
            bus->addEventListener(core::UserLoginEvent::FB_APP_LOGIN_SUCCESS, [this](platform::events::Event& e) {
                auto* event = dynamic_cast<core::GameEvent*>(&e);
                // An event without data still counts as a success: loginSuccess() turns the null
                // into an empty object, and the user id and token are then sent as empty strings.
                loginSuccess(event && event->eventData() ? event->eventData()->data() : Value());
            });
        _failListener = bus->addEventListener(core::UserLoginEvent::FB_APP_LOGIN_FAIL,
                                              [this](platform::events::Event&) { loginFail(); });
    }
    if (!_fbConnector || !_fbConnector->isSupported()) {
        log("the social network is not available here: logging in as a guest");
        // Also takes off the two listeners just added, through stopWaiting().
        loginFail();
        return;
    }
    if (auto* host = platform::host::Host::current()) {
        std::weak_ptr<platform::mvc::Command> self = shared_from_this();
        _timeout = host->setTimeout(SIGN_IN_TIMEOUT_MS, [this, self] {
            _timeout = 0;
            if (self.expired() || _answered) return;
            log("the social sign-in did not answer in time");
            loginFail();
        });
    }
    auto params = getInjectedInstance<core::AppParams>();
    _fbConnector->connect(params ? text(params->getParam("fbook_appId")) : std::string());
}

// Can run more than once: the ids are zeroed after use, so when loginFail() goes on to release(),
// the second call finds nothing left to remove or cancel.
void UserFBLoginCommandAIR::stopWaiting() {
    _answered = true;
    if (auto bus = eventDispatcher()) {
        if (_successListener) bus->removeEventListener(_successListener);
        if (_failListener) bus->removeEventListener(_failListener);
    }
    _successListener = _failListener = 0;
    if (_timeout) {
        if (auto* host = platform::host::Host::current()) host->cancel(_timeout);
        _timeout = 0;
    }
}

void UserFBLoginCommandAIR::loginSuccess(const Value& session) {
    if (_answered) return;
    stopWaiting();
    _fbSessionInfo = session.isObject() ? session : Value::object();
    auto rootParams = getInjectedInstance<Value>("rootParams");
    Value root = rootParams && rootParams->isContainer() ? *rootParams : Value::object();
    root.set("net_usr_id", text(_fbSessionInfo.get("net_usr_id")));
    if (auto inj = injector()) {
        // The old value is unmapped first, so the name is bound to the updated object alone.
        inj->unmap<Value>("rootParams");
        inj->mapValue(std::make_shared<Value>(root), "rootParams");
    }
    if (auto params = getInjectedInstance<core::AppParams>()) params->setParams(nsModelSetterKey(), root, true);
    makeLoginCall();
}

void UserFBLoginCommandAIR::loginFail() {
    if (_answered) return;
    stopWaiting();
    // This session goes on as a guest's: the back end and the remote calls are told so.
    if (auto env = core::GameEnvironment::current())
        env->setValue(nsGameEnvSetterKey(), "user_type", Value(core::LocalSavedData::VAL_LOGIN_TYPE_GUEST));
    // Raised after user_type is set, so a handler of the guest login already finds the guest type
    // in the environment.
    dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::DO_GUEST_LOGIN));
    release();
}

void UserFBLoginCommandAIR::getUrlParams(platform::net::HttpFields& vars) {
    core::UserFBLoginCommand::getUrlParams(vars);
    setField(vars, "net_usr_id", text(_fbSessionInfo.get("net_usr_id")));
    setField(vars, "fbook_access_token", text(_fbSessionInfo.get("fbook_access_token")));
    setField(vars, "mac", "mac");
    setField(vars, "udid", "udid");
    setField(vars, "imei", "imei");
    setField(vars, "device_ver", "android");
}

void UserFBLoginCommandAIR::release() {
    // Covers a release that comes while the sign-in is still pending, when no outcome has disarmed
    // the wait yet.
    stopWaiting();
    core::UserFBLoginCommand::release();
}

}  // namespace bingo
