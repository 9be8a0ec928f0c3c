/*
 * Reads the hidden colours from the card's data and copies each one into its cell model, so the
 * card view can ask by cell id and the cell view can pick its underlay.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CellModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CardModel, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CardModel")

namespace bingo {

using R = LightsRoomRules;

bool SplRoom22CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    // The list starts colourless and is replaced only as a whole, so a rejected set never leaves a
    // card half coloured.
    _colors.assign(R::CELLS, NO_COLOR);
    if (auto colors =
            SplRoomCardData::hiddenSet(*this, "bhid_set1", R::CELLS, COLOR_BLUE, NO_COLOR, "SplRoom22CardModel"))
        _colors = *colors;
    for (const auto& column : cells())
        for (const auto& cell : column)
            if (auto light = std::dynamic_pointer_cast<SplRoom22CellModel>(cell)) {
                const int color = colorAt(cell->id());
                light->setLightColor(color, R::colorName(color));
            }
    return true;
}

// An id outside the list gives NO_COLOR, as does any id before init has filled the list.
int SplRoom22CardModel::colorAt(int cellId) const {
    return cellId >= 0 && static_cast<std::size_t>(cellId) < _colors.size() ? _colors[static_cast<std::size_t>(cellId)]
                                                                            : NO_COLOR;
}

}  // namespace bingo
