#pragma once

#include "bingo/models/room/card/CellModel.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// A cell of the slot-reels room: the card's target symbol and the symbol the cell hides, which
// the card's reels show when the cell is marked.
class SplRoom05CellModel : public CellModel {
public:
    void setSymbols(core::nsModelSetter, int cardSymbol, int cellSymbol) {
        _cardSymbol = cardSymbol;
        _cellSymbol = cellSymbol;
    }
    int cardSymbol() const { return _cardSymbol; }
    int cellSymbol() const { return _cellSymbol; }

private:
    int _cardSymbol = -1;
    int _cellSymbol = 0;
};

}  // namespace bingo
