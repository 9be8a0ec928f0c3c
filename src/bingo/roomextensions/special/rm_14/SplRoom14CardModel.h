#pragma once

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the rocket room: only called numbers can be daubed; the first value of "bhid_set2"
// is the rocket the game server saved for the card (-1 for none). A record without the set is
// read as having no rocket rather than refused.
class SplRoom14CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    // The saved rocket's cell, -1 for none or for a value that is no cell of the card.
    int savedRocket() const { return _savedRocket; }

private:
    int _savedRocket = -1;
};

}  // namespace bingo
