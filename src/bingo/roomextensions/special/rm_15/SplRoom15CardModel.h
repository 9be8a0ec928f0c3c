#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the plane room: only called numbers can be daubed; every cell hides a die, read
// from "bhid_set1". A set that is not one die (1-6) per cell gives the card no dice: its marks
// then fly nothing.
class SplRoom15CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    // One list per column; empty when the card has no dice.
    const std::vector<std::vector<int>>& diceValues() const { return _diceValues; }
    // The die of a cell, 0 for none.
    int dieAt(int column, int row) const;

private:
    std::vector<std::vector<int>> _diceValues;
};

}  // namespace bingo
