#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// A card of the slot-reels room: it claims bingo by itself once its five reels are locked. Its
// target symbol comes from "item_id" and each cell's symbol from "bhid_set1", both checked: a
// card whose data does not hold gives no special content (no cell hides the target, so no reel
// locks) and says so.
class SplRoom05CardModel : public CardModel, protected core::nsModelSetter::Open {
public:
    bool init(int cardId, const platform::Value& cardData) override;

    int cardSymbolIndex() const { return _cardSymbolIndex; }
    // Hidden set 1 as checked (all 0 without special content).
    const std::vector<int>& hidden() const { return _hidden; }
    int cellSymbol(int cellId) const;
    bool isTargetCell(int cellId) const;

private:
    int _cardSymbolIndex = -1;
    std::vector<int> _hidden;
};

}  // namespace bingo
