#pragma once

#include "core/mvc/BaseCommand.h"

namespace bingo {

// Base of the game's commands.
class BingoCommand : public core::BaseCommand {};

}  // namespace bingo
