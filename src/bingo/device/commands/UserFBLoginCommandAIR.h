#pragma once

#include "core/commands/login/UserFBLoginCommand.h"

namespace bingo {

// The device layer of the Facebook login. This build has no Facebook session to open, so the
// login falls back to the guest login at once; the stored login type stays "fb".
class UserFBLoginCommandAIR : public core::UserFBLoginCommand {
public:
    void execute() override;
};

}  // namespace bingo
