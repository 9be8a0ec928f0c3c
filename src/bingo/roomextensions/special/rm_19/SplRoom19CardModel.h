#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the diver room: only called numbers can be daubed. "bhid_set1" holds each cell's
// item (5 a pearl, n a bundle of n coins), "bhid_set2" first the diver's start row; a record
// whose sets are malformed has no special content (valid() false, logged).
class SplRoom19CardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    bool valid() const { return _valid; }
    // Cell (column c, row r) at [c][r].
    const std::vector<std::vector<int>>& coinValues() const { return _coinValues; }
    // Column-major, one per cell.
    const std::vector<int>& values() const { return _values; }
    int diverPos() const { return _diverPos; }

private:
    bool _valid = false;
    std::vector<std::vector<int>> _coinValues;
    std::vector<int> _values;
    int _diverPos = 0;
};

}  // namespace bingo
