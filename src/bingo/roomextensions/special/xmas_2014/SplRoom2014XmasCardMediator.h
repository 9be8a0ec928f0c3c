#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

namespace bingo {

// The socks room's card mediator: free cells placed by boosters turn the socks like daubs.
class SplRoom2014XmasCardMediator : public SplRoomFreeCellCardMediator {};

}  // namespace bingo
