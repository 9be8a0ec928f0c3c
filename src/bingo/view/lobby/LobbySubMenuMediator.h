#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// The carousels' mediator: relays their context events (the picture requests go straight out).
class LobbySubMenuMediator : public BingoMediator {};

}  // namespace bingo
