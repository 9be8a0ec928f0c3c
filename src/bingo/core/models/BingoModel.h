#pragma once

#include "core/mvc/BaseModel.h"

namespace bingo {

// Base of the game's models. Models are always obtained from the injector, so that they hold it
// before their init is called.
class BingoModel : public core::BaseModel {};

}  // namespace bingo
