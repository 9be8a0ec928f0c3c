#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a gift-conveyor cell's context events as every cell's mediator does.
class SplRoom17CellMediator : public CellMediator {};

}  // namespace bingo
