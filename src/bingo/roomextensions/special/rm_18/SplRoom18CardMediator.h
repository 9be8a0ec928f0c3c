#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The prince room's card mediator: free cells placed by boosters make their figure jump like daubs.
class SplRoom18CardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
