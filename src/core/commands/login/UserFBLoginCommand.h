#pragma once

#include "core/commands/login/UserLoginCommand.h"

namespace core {

// The Facebook login type: the form says "fb".
class UserFBLoginCommand : public UserLoginCommand {
protected:
    void getUrlParams(platform::net::HttpFields& vars) override {
        UserLoginCommand::getUrlParams(vars);
        setField(vars, "type", "fb");
    }
};

}  // namespace core
