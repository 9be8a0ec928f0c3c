#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The lights room's card mediator: free cells placed by boosters light their colour like daubs.
class SplRoom22CardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
