#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a dig-blocks cell's context events as every cell's mediator does.
class SplRoom08CellMediator : public CellMediator {};

}  // namespace bingo
