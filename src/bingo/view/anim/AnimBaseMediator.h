#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// The mediator of the animations: relays their context events (the art request) and cleans up
// with them.
class AnimBaseMediator : public BingoMediator {};

}  // namespace bingo
