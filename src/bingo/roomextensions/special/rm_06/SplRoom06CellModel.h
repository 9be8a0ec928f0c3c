#pragma once

#include "bingo/models/room/card/CellModel.h"

namespace bingo {

// A cell of the dice-match room: the generic cell; its die value is read from the card model.
class SplRoom06CellModel : public CellModel {};

}  // namespace bingo
