#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the gems-and-baskets room: only called numbers can be daubed; each cell hides
// nothing, a gem (1 to 4) or its column's basket (5), from "bhid_set1". A card whose set is no
// such value per cell hides nothing.
class SplRoom16CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    // Cell (column c, row r) at [c][r].
    const std::vector<std::vector<int>>& gemValues() const { return _gemValues; }

private:
    std::vector<std::vector<int>> _gemValues;
};

}  // namespace bingo
