#pragma once

#include "core/bootstrap/ViewMediatorsList.h"

namespace bingo {

// Base of the game's view-mediator tables: hands back the list it is given, adding nothing.
class BingoViewMediaorsList : public core::ViewMediatorsList {};

}  // namespace bingo
