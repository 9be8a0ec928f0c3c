#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The gems-and-baskets room's card mediator: free cells placed by boosters reveal like daubs.
class SplRoom16CardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
