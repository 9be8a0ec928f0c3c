#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardModel.h"

namespace bingo {

// A card of the gift-walker room: the walker card's model as it is.
class SplRoom11CardModel : public SplRoomPFCardModel {};

}  // namespace bingo
