/*
 * Turns on automatic bingo and reads the card's hidden die values into a table shaped like its
 * columns. The table is zeroed first, so bad data leaves a playable card with zeros rather than a
 * failed init.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/DiceMatchRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06CardModel, "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06CardModel")

namespace bingo {

bool SplRoom06CardModel::init(int cardId, const platform::Value& cardData) {
    if (!CardModel::init(cardId, cardData)) return false;
    setAutoBingo(true);
    const auto& columns = dimensions();
    _diceValues.assign(columns.size(), {});
    for (std::size_t c = 0; c < columns.size(); ++c)
        _diceValues[c].assign(static_cast<std::size_t>(columns[c]), 0);
    int cells = 0;
    for (int size : columns)
        cells += size;
    if (cells != DiceMatchRules::CELLS) {
        log("ERROR - card " + std::to_string(cardId) + " has " + std::to_string(cells) +
            " cells, not 25: no special content");
        // Still a success: only a failure of the base init rejects the card.
        return true;
    }
    if (auto values = SplRoomCardData::hiddenSet(*this, "bhid_set1", DiceMatchRules::CELLS, 1, DiceMatchRules::FACES,
                                                 "SplRoom06CardModel")) {
        // The flat set runs column by column: column 2, row 3 reads entry 2 * 5 + 3 = 13.
        for (std::size_t c = 0; c < _diceValues.size(); ++c)
            for (std::size_t r = 0; r < _diceValues[c].size(); ++r)
                _diceValues[c][r] = (*values)[c * DiceMatchRules::ROWS + r];
    }
    return true;
}

int SplRoom06CardModel::diceValue(int column, int row) const {
    // Indices outside the table give 0, the same value as a cell without a die, so callers need no
    // range check.
    if (column < 0 || row < 0 || static_cast<std::size_t>(column) >= _diceValues.size()) return 0;
    const auto& values = _diceValues[static_cast<std::size_t>(column)];
    return static_cast<std::size_t>(row) < values.size() ? values[static_cast<std::size_t>(row)] : 0;
}

}  // namespace bingo
