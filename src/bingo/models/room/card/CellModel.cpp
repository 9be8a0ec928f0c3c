/*
 * Sets up a cell with its power-up value equal to its own until setPowerupValue changes it.
 */
#include "bingo/models/room/card/CellModel.h"

namespace bingo {

void CellModel::init(int cardId, int pos, int value, int extra1, int extra2) {
    id_ = pos;
    cardId_ = cardId;
    value_ = value;
    powerupValue_ = value;
    extraData1_ = extra1;
    extraData2_ = extra2;
}

}  // namespace bingo
