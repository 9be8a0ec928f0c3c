#pragma once

#include "bingo/platform/commands/PlatformUserGuestLoginCommand.h"

namespace bingo {

// The game layer of the guest login: nothing of its own.
class CmdBingoUserGuestLogin : public PlatformUserGuestLoginCommand {};

}  // namespace bingo
