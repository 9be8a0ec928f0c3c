/*
 * Reads a card's hidden dice once the base class has set the card up, and cuts the flat set into
 * one list per column for dieAt() to look in. A set that fails the check leaves the lists empty,
 * yet the card still loads.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/PlaneRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15CardModel, "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15CardModel")

namespace bingo {

using R = PlaneRoomRules;

bool SplRoom15CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    // Cleared first so that a second init() keeps no dice of the earlier card.
    _diceValues.clear();
    const auto dims = dimensions();
    int cells = 0;
    for (int n : dims)
        cells += n;
    const auto dice =
        SplRoomCardData::hiddenSet(*this, "bhid_set1", cells, R::DIE_MIN, R::DIE_MAX, "SplRoom15CardModel");
    if (!dice) return true;
    std::size_t at = 0;
    for (int n : dims) {
        // at is the first entry of the column: with columns of 5, column 2 takes entries 10 to 14.
        _diceValues.emplace_back(dice->begin() + static_cast<long>(at), dice->begin() + static_cast<long>(at + n));
        at += static_cast<std::size_t>(n);
    }
    return true;
}

int SplRoom15CardModel::dieAt(int column, int row) const {
    if (column < 0 || static_cast<std::size_t>(column) >= _diceValues.size()) return 0;
    const auto& list = _diceValues[static_cast<std::size_t>(column)];
    return row >= 0 && static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)] : 0;
}

}  // namespace bingo
