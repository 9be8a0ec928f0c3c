#pragma once

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// Base of the carnival rooms' card models: the standard card, read from the solo game's card
// record once the room has laid its numbers out in columns.
class CarnivalCardModel : public CardModel {};

}  // namespace bingo
