#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the gift-conveyor room: only called numbers can be daubed; "bhid_set1" holds the
// gift under each cell (its kind, 0 none). A set that is not one kind per cell gives a card
// without gifts.
class SplRoom17CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    // Cell (column c, row r) at [c][r].
    const std::vector<std::vector<int>>& giftValues() const { return _giftValues; }
    // The gifts by cell id (column x rows + row).
    std::vector<int> giftsByCell() const;

private:
    std::vector<std::vector<int>> _giftValues;
};

}  // namespace bingo
