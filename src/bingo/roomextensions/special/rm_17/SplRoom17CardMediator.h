#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The gift-conveyor room's card mediator: free cells count as the card's marks on both sides.
class SplRoom17CardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
