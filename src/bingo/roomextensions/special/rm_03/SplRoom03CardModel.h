#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the gem room: only called numbers are daubed, a blackout calls bingo by itself, and
// each cell gets its gem from "bhid_set1". A set that is not 25 gem types leaves every cell plain.
class SplRoom03CardModel : public CardModel {
public:
    static constexpr int CELLS = 25;

    bool init(int cardId, const platform::Value& cardData) override;

    // The gem of each cell in column-major order (0 for none).
    const std::vector<int>& gemTypes() const { return _gemTypes; }

private:
    std::vector<int> _gemTypes;
};

}  // namespace bingo
