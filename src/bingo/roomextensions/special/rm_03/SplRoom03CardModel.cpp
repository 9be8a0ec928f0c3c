/*
 * Sets a card's daub rules and hands each cell its gem from the card data, through the private
 * setter that SplRoom03CellModel opens to this class.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CellModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03CardModel, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03CardModel")

namespace bingo {

bool SplRoom03CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    // A card that has already won stays off (the base's rule).
    setAutoBingo(true);
    // Filled before the checks below, so gemTypes() has 25 entries even when the card ends up
    // plain.
    _gemTypes.assign(CELLS, SplRoom03CellModel::GEM_TYPE_NONE);
    int count = 0;
    for (int size : dimensions())
        count += size;
    if (count != CELLS) {
        log("ERROR - card " + std::to_string(cardId) + " has " + std::to_string(count) +
            " cells, not 25: no special content");
        // Still a usable card: only the gems are left out, because _gemTypes has room for just 25
        // cell ids.
        return true;
    }
    if (auto gems = SplRoomCardData::hiddenSet(*this, "bhid_set1", CELLS, SplRoom03CellModel::GEM_TYPE_NONE,
                                               SplRoom03CellModel::GEM_TYPE_PINK, "SplRoom03CardModel"))
        _gemTypes = *gems;
    // The cell id is the index, so the order of the loops does not matter.
    for (const auto& column : cells())
        for (const auto& cell : column)
            if (auto gem = std::dynamic_pointer_cast<SplRoom03CellModel>(cell))
                gem->setGemType(_gemTypes[static_cast<std::size_t>(cell->id())]);
    return true;
}

}  // namespace bingo
