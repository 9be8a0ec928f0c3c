#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the bomb room: calls bingo by itself on a blackout, and gives each cell its bomb
// type from "bhid_set1". A set that is not 25 types from 0 to 3 leaves every cell plain.
class SplRoom07CardModel : public CardModel {
public:
    static constexpr int CELLS = 25;

    bool init(int cardId, const platform::Value& cardData) override;

    const std::vector<int>& cellTypes() const { return _cellTypes; }
    // The detonator record of "bhid_set2": per cell the count of numbers called when it was made
    // a detonator, 0 for none; all zeros when the set is unusable.
    const std::vector<int>& detonatorValues() const { return _detonatorValues; }

private:
    std::vector<int> _cellTypes;
    std::vector<int> _detonatorValues;
};

}  // namespace bingo
