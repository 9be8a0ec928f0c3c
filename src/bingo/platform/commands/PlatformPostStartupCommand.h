#pragma once

#include "bingo/device/commands/PostStartupCommandAIR.h"

namespace bingo {

// The platform layer of the start-up chain: nothing of its own.
class PlatformPostStartupCommand : public PostStartupCommandAIR {};

}  // namespace bingo
