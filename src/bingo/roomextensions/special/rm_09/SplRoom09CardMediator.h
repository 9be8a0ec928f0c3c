#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardMediator.h"

namespace bingo {

// The miner room's card mediator: the walker card's as it is.
class SplRoom09CardMediator : public SplRoomPFCardMediator {};

}  // namespace bingo
