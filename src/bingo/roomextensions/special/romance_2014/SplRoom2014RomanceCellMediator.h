#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a romance cell's context events as every cell's mediator does.
class SplRoom2014RomanceCellMediator : public CellMediator {};

}  // namespace bingo
