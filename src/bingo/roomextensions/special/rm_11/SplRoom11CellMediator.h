#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a gift-walker cell's context events as every cell's mediator does.
class SplRoom11CellMediator : public CellMediator {};

}  // namespace bingo
