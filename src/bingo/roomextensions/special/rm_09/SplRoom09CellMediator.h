#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a miner cell's context events as every cell's mediator does.
class SplRoom09CellMediator : public CellMediator {};

}  // namespace bingo
