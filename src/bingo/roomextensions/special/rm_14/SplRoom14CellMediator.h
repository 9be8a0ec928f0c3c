#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a rocket-room cell's context events as every cell's mediator does.
class SplRoom14CellMediator : public CellMediator {};

}  // namespace bingo
