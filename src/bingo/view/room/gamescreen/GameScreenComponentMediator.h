#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Base of the mediators of the game screen's components.
class GameScreenComponentMediator : public BingoMediator {};

}  // namespace bingo
