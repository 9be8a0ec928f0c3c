#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the socks room, four columns "B I N G": every cell hides a die ("bhid_set1", 1-6)
// and a money ball ("bhid_set2", 100, 500 or 1000). A set that is not one valid value per cell
// gives the card neither: its marks then turn no socks.
class SplRoom2014XmasCardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    // [column][row]; empty when the card has no special content.
    const std::vector<std::vector<int>>& diceValues() const { return _diceValues; }
    const std::vector<std::vector<int>>& ballValues() const { return _ballValues; }
    bool hasSets() const { return !_diceValues.empty(); }
    // The die and ball of a cell, 0 for none.
    int dieAt(int column, int row) const;
    int ballAt(int column, int row) const;

private:
    std::vector<std::vector<int>> _diceValues;
    std::vector<std::vector<int>> _ballValues;
};

}  // namespace bingo
