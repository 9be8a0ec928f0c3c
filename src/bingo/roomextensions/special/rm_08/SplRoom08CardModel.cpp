/*
 * Loads the card together with the hidden type of each cell, which the card view reads to count
 * digs and pounds.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/DigBlocksRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08CardModel, "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08CardModel")

namespace bingo {

bool SplRoom08CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    // All cells start plain, so a hidden set that cannot be read still leaves 25 values and the
    // card still loads.
    _cellTypes.assign(CELLS, DigBlocksRules::CELL_NORMAL);
    if (auto types = SplRoomCardData::hiddenSet(*this, "bhid_set1", CELLS, DigBlocksRules::CELL_NORMAL,
                                                DigBlocksRules::CELL_POUND_3, "SplRoom08CardModel"))
        _cellTypes = *types;
    return true;
}

int SplRoom08CardModel::cellType(int cellId) const {
    // The list is empty before init, so this also answers for a card not loaded yet.
    if (cellId < 0 || static_cast<std::size_t>(cellId) >= _cellTypes.size()) return DigBlocksRules::CELL_NORMAL;
    return _cellTypes[static_cast<std::size_t>(cellId)];
}

}  // namespace bingo
