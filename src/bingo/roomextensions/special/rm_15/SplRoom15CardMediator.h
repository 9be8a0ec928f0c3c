#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The plane room's card mediator: free cells placed by boosters roll their dice like daubs.
class SplRoom15CardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
