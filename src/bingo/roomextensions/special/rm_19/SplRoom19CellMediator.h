#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a diver-room cell's context events as every cell's mediator does.
class SplRoom19CellMediator : public CellMediator {};

}  // namespace bingo
