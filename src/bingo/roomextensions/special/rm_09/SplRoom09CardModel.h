#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardModel.h"

namespace bingo {

// A card of the miner room: the walker card's model as it is.
class SplRoom09CardModel : public SplRoomPFCardModel {};

}  // namespace bingo
