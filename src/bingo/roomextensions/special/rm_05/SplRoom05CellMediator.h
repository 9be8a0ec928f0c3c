#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a slot-reels cell's context events as every cell's mediator does.
class SplRoom05CellMediator : public CellMediator {};

}  // namespace bingo
