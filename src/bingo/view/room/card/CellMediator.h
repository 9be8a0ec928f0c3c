#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Relays a cell's context events (its daub and booster sounds); nothing of its own.
class CellMediator : public BingoMediator {};

}  // namespace bingo
