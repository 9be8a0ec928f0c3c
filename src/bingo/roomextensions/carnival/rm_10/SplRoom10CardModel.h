#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalCardModel.h"

namespace bingo {

// The duck-hunt card's model: the carnival card with the automatic bingo on, so that the card
// claims by itself once enough ducks are shot.
class SplRoom10CardModel : public CarnivalCardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;
};

}  // namespace bingo
