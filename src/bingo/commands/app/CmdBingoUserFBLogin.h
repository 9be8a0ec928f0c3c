#pragma once

#include "bingo/platform/commands/PlatformUserFBLoginCommand.h"

namespace bingo {

// The command mapped to UserLoginEvent.DO_FB_LOGIN: the platform's Facebook login as it stands.
class CmdBingoUserFBLogin : public PlatformUserFBLoginCommand {};

}  // namespace bingo
