#pragma once

#include "bingo/roomextensions/special/generic/SplRoomPlainCellView.h"

namespace bingo {

// A cell of the gift-conveyor room: the card draws its marks, free cells included.
class SplRoom17CellView : public SplRoomPlainCellView {};

}  // namespace bingo
