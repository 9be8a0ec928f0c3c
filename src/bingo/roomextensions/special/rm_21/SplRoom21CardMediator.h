#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The nut-cracking room's card mediator: free cells placed by boosters crack nuts like daubs.
class SplRoom21CardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
