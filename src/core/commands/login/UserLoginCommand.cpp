/*
 * Builds the login form, posts it and acts on the reply. callLogin collects the fields through the
 * virtual getUrlParams and sends them; the reply either fails, asks for consent, which leads to a
 * second post, or is stored and announced with LOGIN_COMPLETE. The second post returns through the
 * same listener, so it is checked and stored like the first. One request id, _loader, is shared by
 * both posts and by release, which ends the command on success and on failure.
 */
#include "core/commands/login/UserLoginCommand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/AppParams.h"
#include "core/models/GamePlayer.h"
#include "core/utils/Formatting.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "core/utils/Redaction.h"
#include "platform/host/Host.h"
#include "platform/value/Json.h"

namespace core {

namespace {

using platform::Value;
using platform::net::HttpFields;

// Turns a null or undefined value into an empty string, so a missing setting is sent as an empty
// field.
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// The fields the log must not show in the clear: the session secrets, and the device hash.
bool isSecretField(const std::string& name) {
    // Fields named here are dropped from the logged form altogether; a new secret field must be
    // added here to stay out of the log.
    return name == "user_sig" || name == "fbook_access_token";
}
bool isDeviceHashField(const std::string& name) {
    return name == "net_usr_id" || name == "device_id";
}

// Keeps the part up to the first dash readable and masks the rest: for "tablet-abc123" the log
// shows "tablet-" followed by the masked form of "abc123". A value without a dash is masked whole.
std::string maskDeviceHash(const std::string& value) {
    auto dash = value.find('-');
    return dash == std::string::npos ? Redaction::maskSecret(value)
                                     : value.substr(0, dash + 1) + Redaction::maskSecret(value.substr(dash + 1));
}

}  // namespace

void UserLoginCommand::setField(HttpFields& vars, const std::string& name, const std::string& value) {
    for (auto& [k, v] : vars) {
        if (k == name) {
            // Overwriting in place keeps one entry per name and its position, which lets a
            // subclass replace a field its base has already set.
            v = value;
            return;
        }
    }
    vars.emplace_back(name, value);
}

// wallTime is divided by 1000 to get the seconds localtime_r needs, and tm_gmtoff is in seconds,
// so the result is in minutes. Two hours east of UTC, 7200 becomes "-120"; five hours west, -18000
// becomes "300".
std::string UserLoginCommand::timeZoneOffset() {
    auto* host = platform::host::Host::current();
    std::time_t now = static_cast<std::time_t>((host ? host->wallTime() : 0) / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // UTC minus local time: a zone east of UTC gives a negative number.
    return std::to_string(-local.tm_gmtoff / 60);
}

// Fills the fields common to the login types. _device and _deviceUniqID must be set before this
// runs, since device_id is joined from them as they stand.
void UserLoginCommand::getUrlParams(HttpFields& vars) {
    auto env = GameEnvironment::current();
    auto params = getInjectedInstance<AppParams>();
    setField(vars, "device_id", _device + "-" + _deviceUniqID);
    setField(vars, "build", env ? text(env->getString(GameEnvironment::KEY_VERSION)) : "");
    setField(vars, "reso", env ? text(env->getString(GameEnvironment::KEY_RESOLUTION)) : "");
    setField(vars, "lang", "EN");
    setField(vars, "device", _device);
    Value country = params ? params->getParam("deviceCountry") : Value(nullptr);
    setField(vars, "device_country", core::Formatting::upperCase(country.toString()));
    setField(vars, "time_zone_offset", timeZoneOffset());
}

std::string UserLoginCommand::loggable(const HttpFields& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        if (isSecretField(name)) continue;
        out += name + "=" + (isDeviceHashField(name) ? maskDeviceHash(value) : value) + "\n";
    }
    return out;
}

// The type is read back from the finished form, because the subclasses are what put it there.
// storeLogin later uses it to decide on guest mode.
void UserLoginCommand::callLogin() {
    HttpFields form;
    getUrlParams(form);
    for (const auto& [name, value] : form) {
        if (name == "type") _loginType = value;
    }
    log("Login Call Params:\n" + loggable(form));
    post("login_url", form);
}

void UserLoginCommand::post(const std::string& urlParam, const HttpFields& form) {
    auto params = getInjectedInstance<AppParams>();
    std::string url = params ? text(params->getString(urlParam)) : "";
    auto& client = HttpLoads::httpClient();
    // At most one login request is open at a time: a new post drops the earlier one, so two
    // replies cannot both be handled.
    if (_loader) client.cancel(_loader);
    // The response can arrive after the command is gone; the weak pointer is tested before any
    // member is used.
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    _loader = client.send(platform::net::HttpRequest::postForm(url, form),
                          [this, self](const platform::net::HttpResponse& response) {
                              if (self.expired()) return;
                              // Cleared before the listeners run, so that the release they may
                              // lead to does not cancel a request that has already finished.
                              _loader = 0;
                              if (response.ok()) {
                                  loginResponseListener(response);
                              } else {
                                  loginFailListener(response.error);
                              }
                          });
}

void UserLoginCommand::loginResponseListener(const platform::net::HttpResponse& response) {
    Value reply = JsonHelpers::jsonObject(response.text());
    // The signature is removed from a deep copy, since the reply itself still needs it for storing
    // or for the consent post.
    Value shown = reply.deepCopy();
    shown.remove("user_sig");
    log("Login Success", platform::Json::stringify(shown));
    // Consent is checked before the id and signature, so nothing is stored until the player has
    // answered. The command is not released here: it stays alive for the callback, which starts
    // the second post.
    if (reply.get("show_consent").looseEquals(Value(1))) {
        Value request = Value::object();
        request.set("usrData", reply);
        std::weak_ptr<platform::mvc::Command> self = shared_from_this();
        request.set("callback", Value::function(platform::Callback([this, self](const Value& usrData) {
                        if (!self.expired()) loginAfterGDPRConsent(usrData);
                    })));
        dispatch(std::make_shared<GameEvent>(GameEvent::SHOW_GDPR, request));
        return;
    }
    // Without an id and a signature nothing later can talk to the back end: that is a failure.
    Value userId = reply.get("user_id");
    Value signature = reply.get("user_sig");
    if (userId.isNullish() || userId.toString().empty() || signature.isNullish()) {
        loginFailListener("the reply holds no user_id or no user_sig");
        return;
    }
    storeLogin(userId.toString(), signature.toString());
    dispatchComplete();
}

// Writes the id and signature to the places that later code reads them from. The root parameters
// are created when there are none, and the old mapping is removed before the new one is added
// under the same name. It must run before dispatchComplete, so that listeners of LOGIN_COMPLETE
// find the new session.
void UserLoginCommand::storeLogin(const std::string& userId, const std::string& signature) {
    auto rootParams = getInjectedInstance<Value>("rootParams");
    Value root = rootParams && rootParams->isContainer() ? *rootParams : Value::object();
    root.set("user_id", userId);
    root.set("user_sig", signature);
    if (auto inj = injector()) {
        inj->unmap<Value>("rootParams");
        inj->mapValue(std::make_shared<Value>(root), "rootParams");
    }
    if (auto params = getInjectedInstance<AppParams>()) params->setParams(nsModelSetterKey(), root, true);
    if (auto player = getInjectedInstance<GamePlayer>()) {
        player->setId(nsModelSetterKey(), userId);
        // A sent type of "fb" gives guest mode false; "guest", or a form without a type, gives
        // true.
        player->setUserSignature(nsModelSetterKey(), signature);
        // The login actually made decides: a failed social sign-in that fell back to the guest
        // login leaves the stored type "fb" for the next start, but this session is a guest's.
        player->setGuestMode(nsModelSetterKey(), _loginType != LocalSavedData::VAL_LOGIN_TYPE_FB);
    }
}

// Ends the command for failed requests and unusable replies alike. The error event goes out first,
// while the command is still held.
void UserLoginCommand::loginFailListener(const std::string& reason) {
    Log::logError("Failed to do login - " + reason);
    // Start-up waits for the login; the error popup's reload is the player's way to try again.
    dispatch(std::make_shared<GameErrorEvent>(GameErrorEvent::TYPE_NO_INTERNET, Value(reason)));
    release();
}

// The form is built anew, then every key of the reply is laid over it, so the reply wins where
// names clash. _loginType is left as callLogin set it.
void UserLoginCommand::loginAfterGDPRConsent(const Value& reply) {
    HttpFields form;
    getUrlParams(form);
    for (const auto& key : reply.keys())
        setField(form, key, text(reply.get(key)));
    log("Login After GDPR Consent Call Params:\n" + loggable(form));
    post("login_url_afterConsent", form);
}

// Listeners are told of the login before the command lets go of itself.
void UserLoginCommand::dispatchComplete() {
    dispatch(std::make_shared<UserLoginEvent>(UserLoginEvent::LOGIN_COMPLETE));
    release();
}

// Cancels a request still under way, so its callback has no ended command to report to. After a
// normal reply _loader is already 0 and only the base release runs.
void UserLoginCommand::release() {
    if (_loader) {
        HttpLoads::httpClient().cancel(_loader);
        _loader = 0;
    }
    BaseCommand::release();
}

}  // namespace core
