#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a socks cell's context events as every cell's mediator does.
class SplRoom2014XmasCellMediator : public CellMediator {};

}  // namespace bingo
