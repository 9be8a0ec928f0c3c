#pragma once

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the ice-cream room: only called numbers (or a wild) can be daubed, and the card
// claims bingo by itself once enough of its cups are full.
class SplRoom13CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;
};

}  // namespace bingo
