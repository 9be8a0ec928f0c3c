#pragma once

#include "bingo/roomextensions/special/generic/SplRoomPlainCellView.h"

namespace bingo {

// A cell of the gems-and-baskets room: the plain cell, boosters landing on it unseen.
class SplRoom16CellView : public SplRoomPlainCellView {};

}  // namespace bingo
