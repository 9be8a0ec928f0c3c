/*
 * Reads the card's hidden gifts as one flat list and keeps them by column, handing them out flat
 * again on request.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/GiftConveyorRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17CardModel, "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17CardModel")

namespace bingo {

using R = GiftConveyorRules;

bool SplRoom17CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    const auto& dims = dimensions();
    int cells = 0;
    for (int rows : dims)
        cells += rows;
    // The set must hold one kind for each cell, so the cells of all columns are counted first.
    const auto set = SplRoomCardData::hiddenSet(*this, "bhid_set1", cells, 0, R::GIFT_KINDS, "SplRoom17CardModel");
    _giftValues.assign(dims.size(), {});
    int index = 0;
    // The index runs on across columns: with five rows, entry 7 becomes column 1, row 2. Without a
    // set each cell gets 0.
    for (std::size_t c = 0; c < dims.size(); ++c)
        for (int r = 0; r < dims[c]; ++r, ++index)
            _giftValues[c].push_back(set ? (*set)[static_cast<std::size_t>(index)] : 0);
    return true;
}

std::vector<int> SplRoom17CardModel::giftsByCell() const {
    std::vector<int> out;
    for (const auto& column : _giftValues)
        out.insert(out.end(), column.begin(), column.end());
    return out;
}

}  // namespace bingo
