/*
 * Builds the card's grid of hidden values, indexed by column and row, from a flat per-cell list
 * once the base model has accepted the card data.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/BasketRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16CardModel, "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16CardModel")

namespace bingo {

using R = BasketRoomRules;

bool SplRoom16CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    // Every cell starts as hiding nothing, and stays so when hiddenSet returns no set.
    std::vector<int> values(R::CELLS, R::NONE);
    if (auto set = SplRoomCardData::hiddenSet(*this, "bhid_set1", R::CELLS, R::NONE, R::BASKET, "SplRoom16CardModel"))
        values = *set;
    _gemValues.assign(R::COLUMNS, std::vector<int>(R::ROWS, R::NONE));
    // Ids run down each column: were ROWS 4, id 6 would land at column 1, row 2.
    for (int id = 0; id < R::CELLS; ++id)
        _gemValues[static_cast<std::size_t>(id / R::ROWS)][static_cast<std::size_t>(id % R::ROWS)] =
            values[static_cast<std::size_t>(id)];
    return true;
}

}  // namespace bingo
