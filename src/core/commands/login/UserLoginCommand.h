#pragma once

#include <string>

#include "core/mvc/BaseCommand.h"
#include "core/ns/nsModelSetter.h"
#include "platform/net/HttpClient.h"
#include "platform/value/Value.h"

namespace core {

// The HTTP login: a POST of form fields to "login_url"; a reply that asks for consent raises
// GameEvent.SHOW_GDPR and, once the player accepts, a second POST to "login_url_afterConsent"
// carries the first reply back. A reply with a user id and a signature stores both in the root
// parameters, the application parameters and the player, then LOGIN_COMPLETE. The layers of
// each login type extend the form and start the login.
class UserLoginCommand : public BaseCommand, protected nsModelSetter::Open {
public:
    static constexpr const char* KEY_DEVICE_HASH = "bingoMirloDeviceHash";

    // Empty: the command stays alive; the device layer starts the login.
    void execute() override {}
    void release() override;

protected:
    virtual void makeLoginCall() {}
    void callLogin();
    // Each layer lets the layers above fill the form first, then adds or replaces its fields.
    virtual void getUrlParams(platform::net::HttpFields& vars);
    virtual std::string getInfoToGenerateUniqId() { return ""; }
    void dispatchComplete();

    // Sets a field, replacing one of the same name.
    static void setField(platform::net::HttpFields& vars, const std::string& name, const std::string& value);

    std::string _device;
    std::string _deviceUniqID;

private:
    void post(const std::string& urlParam, const platform::net::HttpFields& form);
    void loginResponseListener(const platform::net::HttpResponse& response);
    void loginFailListener(const std::string& reason);
    void loginAfterGDPRConsent(const platform::Value& reply);
    void storeLogin(const std::string& userId, const std::string& signature);
    // The form as the log shows it: secrets left out or masked.
    static std::string loggable(const platform::net::HttpFields& form);
    static std::string timeZoneOffset();

    platform::net::HttpClient::RequestId _loader = 0;
    // The form's "type" of the login sent.
    std::string _loginType;
};

}  // namespace core
