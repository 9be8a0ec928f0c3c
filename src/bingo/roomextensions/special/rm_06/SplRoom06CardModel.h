#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the dice-match room: it calls bingo by itself (a card that has already won stays
// off), and each cell hides a die value from "bhid_set1". A set that is not 25 values from 1 to
// 6 gives no dice values (every value 0: marks roll blank dice and score nothing).
class SplRoom06CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    // The die values by column, then row.
    const std::vector<std::vector<int>>& diceValues() const { return _diceValues; }
    int diceValue(int column, int row) const;

private:
    std::vector<std::vector<int>> _diceValues;
};

}  // namespace bingo
