#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// The entry panel's mediator: it puts the panel's context events (its count-down voices) on the
// context bus, as every view mediator does.
class EnterToCarnivalMediator : public BingoMediator {};

}  // namespace bingo
