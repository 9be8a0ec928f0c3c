/*
 * Reads the card's hidden bomb types and detonator record and hands each cell its type. The base
 * init() must succeed first, because the dimensions and cells it leaves are what the two lists are
 * matched against. The cell types go on to the cells, while the detonator record stays here for
 * SplRoom07CardMediator::resume().
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CardModel, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CardModel")

namespace bingo {

namespace {

// No round has more numbers than the 75 balls.
constexpr int MAX_CALLED = 75;

}  // namespace

bool SplRoom07CardModel::init(int cardId, const platform::Value& cardData) {
    if (!CardModel::init(cardId, cardData)) return false;
    // A card that has already won stays off (the base's rule).
    setAutoBingo(true);
    // The plain defaults are set before any check, so both lists hold 25 entries even when the
    // card data cannot be used.
    _cellTypes.assign(CELLS, SplRoom07CellModel::CELL_REGULAR);
    _detonatorValues.assign(CELLS, 0);
    int count = 0;
    for (int size : dimensions())
        count += size;
    if (count != CELLS) {
        log("ERROR - card " + std::to_string(cardId) + " has " + std::to_string(count) +
            " cells, not 25: no special content");
        // The card is still accepted and can be played, only without bombs.
        return true;
    }
    if (auto types = SplRoomCardData::hiddenSet(*this, "bhid_set1", CELLS, SplRoom07CellModel::CELL_REGULAR,
                                                SplRoom07CellModel::CELL_BOMB_CROSS, "SplRoom07CardModel"))
        _cellTypes = *types;
    // Each set is judged by itself: an unusable one keeps its defaults and does not discard the
    // other.
    if (auto values = SplRoomCardData::hiddenSet(*this, "bhid_set2", CELLS, 0, MAX_CALLED, "SplRoom07CardModel"))
        _detonatorValues = *values;
    for (const auto& column : cells())
        for (const auto& cell : column)
            if (auto bomb = std::dynamic_pointer_cast<SplRoom07CellModel>(cell))
                bomb->setCellType(_cellTypes[static_cast<std::size_t>(cell->id())]);
    return true;
}

}  // namespace bingo
