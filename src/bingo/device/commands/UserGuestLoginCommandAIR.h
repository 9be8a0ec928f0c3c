#pragma once

#include "core/commands/login/UserGuestLoginCommand.h"

namespace bingo {

// The device layer of the guest login: names the device and starts the login at once, with the
// placeholders of the device fields.
class UserGuestLoginCommandAIR : public core::UserGuestLoginCommand {
public:
    void execute() override {
        core::UserGuestLoginCommand::execute();
        makeLoginCall();
    }

protected:
    void makeLoginCall() override {
        _device = "android";
        core::UserGuestLoginCommand::makeLoginCall();
    }
    void getUrlParams(platform::net::HttpFields& vars) override {
        core::UserGuestLoginCommand::getUrlParams(vars);
        setField(vars, "net_usr_id", _deviceUniqID);
        setField(vars, "mac", "mac");
        setField(vars, "udid", "udid");
        setField(vars, "imei", "imei");
        setField(vars, "device_ver", "android");
    }
};

}  // namespace bingo
