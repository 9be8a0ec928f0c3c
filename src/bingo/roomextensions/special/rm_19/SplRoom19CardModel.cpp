/*
 * Reads a card's hidden items and the diver's start row out of the card data, and keeps them only
 * when both are well formed. Otherwise init still succeeds, with valid() false, so that the card
 * can play as a plain one.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19CardModel.h"

#include <string>

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/DiverRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19CardModel, "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19CardModel")

namespace bingo {

using R = DiverRoomRules;

bool SplRoom19CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    _valid = false;
    _values.clear();
    _coinValues.assign(R::COLUMNS, std::vector<int>(R::ROWS, 0));
    // Values below 1 are kept: such a cell hides nothing.
    const auto items =
        SplRoomCardData::hiddenSet(*this, "bhid_set1", R::CELLS, -R::MAX_COINS, R::MAX_COINS, "SplRoom19CardModel");
    const auto start = getData("bhid_set2").at(0);
    if (!items) return true;
    // A fraction fails the comparison with its own integer part: 2.5 becomes 2, and the two
    // differ, so it is rejected.
    if (!start.isNumber() || start.toNumber() != static_cast<double>(start.toInt()) || !R::validRow(start.toInt())) {
        core::Log::log("[SplRoom19CardModel] - card " + std::to_string(cardId) +
                       " bhid_set2 holds no start row: no special content");
        return true;
    }
    _values = *items;
    // The same items by column: if ROWS were 5, cell 7 would land at [1][2].
    for (int cell = 0; cell < R::CELLS; ++cell)
        _coinValues[static_cast<std::size_t>(cell / R::ROWS)][static_cast<std::size_t>(cell % R::ROWS)] =
            _values[static_cast<std::size_t>(cell)];
    _diverPos = start.toInt();
    _valid = true;
    return true;
}

}  // namespace bingo
