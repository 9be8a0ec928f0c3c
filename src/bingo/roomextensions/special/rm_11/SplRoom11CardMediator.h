#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardMediator.h"

namespace bingo {

// The gift-walker room's card mediator: the walker card's as it is.
class SplRoom11CardMediator : public SplRoomPFCardMediator {};

}  // namespace bingo
