#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a lights-room cell's context events as every cell's mediator does.
class SplRoom22CellMediator : public CellMediator {};

}  // namespace bingo
