#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a bomb cell's context events as every cell's mediator does.
class SplRoom07CellMediator : public CellMediator {};

}  // namespace bingo
