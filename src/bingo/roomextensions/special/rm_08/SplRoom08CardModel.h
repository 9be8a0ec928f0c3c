#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the dig-blocks room: only called numbers can be daubed, and the card claims by its
// own digging, never by the generic automatic check. "bhid_set1" gives each cell its axe or
// nugget; a set that is not 25 values from 0 to 5 leaves every cell plain.
class SplRoom08CardModel : public CardModel {
public:
    static constexpr int CELLS = 25;

    bool init(int cardId, const platform::Value& cardData) override;

    const std::vector<int>& cellTypes() const { return _cellTypes; }
    int cellType(int cellId) const;

private:
    std::vector<int> _cellTypes;
};

}  // namespace bingo
