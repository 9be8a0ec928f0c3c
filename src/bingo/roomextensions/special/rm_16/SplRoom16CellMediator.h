#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a gems-and-baskets cell's context events as every cell's mediator does.
class SplRoom16CellMediator : public CellMediator {};

}  // namespace bingo
