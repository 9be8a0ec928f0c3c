#pragma once

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the cracking-blocks room: it calls bingo by itself once its five blocks are broken
// (a card that has already won stays off). It uses neither hidden set.
class SplRoom04CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;
};

}  // namespace bingo
