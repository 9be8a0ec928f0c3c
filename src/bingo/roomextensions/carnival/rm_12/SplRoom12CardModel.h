#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalCardModel.h"

namespace bingo {

// The merry-go-round card's model: the carnival card as it is; the card view claims by itself.
class SplRoom12CardModel : public CarnivalCardModel {};

}  // namespace bingo
