/*
 * Works out which symbol the card is after and which symbol each cell hides, and passes both to
 * the cell models. The data is checked in steps, and a failed step leaves the hidden set all zero
 * instead of refusing the card. The card view later asks cellSymbol and isTargetCell, which read
 * the same two fields.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CardModel.h"

#include <cmath>

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CellModel.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/SlotReelsRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CardModel, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CardModel")

namespace bingo {

using R = SlotReelsRules;

bool SplRoom05CardModel::init(int cardId, const platform::Value& cardData) {
    if (!CardModel::init(cardId, cardData)) return false;
    // A card that has already won stays off (the base's rule).
    setAutoBingo(true);
    // Filled before any check, so that the lookups below have CELLS entries to index even when the
    // data is turned down.
    _hidden.assign(R::CELLS, 0);
    const auto item = getData("item_id");
    const double itemId = item.isNumber() ? item.toNumber() : NAN;
    // The id must be a finite whole number before it is cast: 3.5 or a missing value gives
    // NO_SYMBOL, where a cast would cut 3.5 down to 3.
    _cardSymbolIndex = std::isfinite(itemId) && itemId == std::floor(itemId) ? R::targetSymbol(static_cast<int>(itemId))
                                                                             : R::NO_SYMBOL;
    int count = 0;
    for (int size : dimensions())
        count += size;
    if (_cardSymbolIndex == R::NO_SYMBOL) {
        log("ERROR - card " + std::to_string(cardId) + " item_id names no symbol: no special content");
    } else if (count != R::CELLS) {
        log("ERROR - card " + std::to_string(cardId) + " has " + std::to_string(count) +
            " cells, not 25: no special content");
    } else if (auto set =
                   SplRoomCardData::hiddenSet(*this, "bhid_set1", R::CELLS, 0, R::HIDDEN_MAX, "SplRoom05CardModel")) {
        _hidden = *set;
    }
    // Done last, because cellSymbol reads the symbol and the hidden set settled above.
    for (const auto& column : cells())
        for (const auto& cell : column)
            if (auto reel = std::dynamic_pointer_cast<SplRoom05CellModel>(cell))
                reel->setSymbols(nsModelSetterKey(), _cardSymbolIndex, cellSymbol(cell->id()));
    return true;
}

int SplRoom05CardModel::cellSymbol(int cellId) const {
    // A cell id outside the card counts as hiding 0, which avoids reading past the set.
    const int hidden = cellId >= 0 && cellId < R::CELLS ? _hidden[static_cast<std::size_t>(cellId)] : 0;
    return R::cellSymbol(_cardSymbolIndex, hidden, cellId);
}

bool SplRoom05CardModel::isTargetCell(int cellId) const {
    return _cardSymbolIndex != R::NO_SYMBOL && cellId >= 0 && cellId < R::CELLS &&
           _hidden[static_cast<std::size_t>(cellId)] == R::HIDDEN_TARGET;
}

}  // namespace bingo
