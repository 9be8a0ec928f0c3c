#pragma once

#include "core/commands/login/UserLoginCommand.h"

namespace core {

// The guest login type: the form says "guest".
class UserGuestLoginCommand : public UserLoginCommand {
protected:
    void getUrlParams(platform::net::HttpFields& vars) override {
        UserLoginCommand::getUrlParams(vars);
        setField(vars, "type", "guest");
    }
};

}  // namespace core
