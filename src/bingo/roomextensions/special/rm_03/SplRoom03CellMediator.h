#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a gem cell's context events as every cell's mediator does.
class SplRoom03CellMediator : public CellMediator {};

}  // namespace bingo
