#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a nut-room cell's context events as every cell's mediator does.
class SplRoom21CellMediator : public CellMediator {};

}  // namespace bingo
