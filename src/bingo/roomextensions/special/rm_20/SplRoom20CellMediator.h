#pragma once

#include "bingo/view/room/card/CellMediator.h"

namespace bingo {

// Relays a photo-room cell's context events as every cell's mediator does.
class SplRoom20CellMediator : public CellMediator {};

}  // namespace bingo
