#pragma once

#include "core/mvc/BaseCommand.h"

namespace core {

// The framework's handler type for UserLoginEvent.ASK_TO_CHOOSE; the device's login choice
// extends it.
class UserAskToLoginCommand : public BaseCommand {
public:
    void execute() override { BaseCommand::execute(); }
};

}  // namespace core
