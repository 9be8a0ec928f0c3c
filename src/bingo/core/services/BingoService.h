#pragma once

#include "core/mvc/BaseService.h"

namespace bingo {

// Base of the game's services.
class BingoService : public core::BaseService {};

}  // namespace bingo
