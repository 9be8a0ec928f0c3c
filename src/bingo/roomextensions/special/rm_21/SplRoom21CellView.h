#pragma once

#include "bingo/roomextensions/special/generic/SplRoomPlainCellView.h"

namespace bingo {

// A cell of the nut-cracking room: boosters land on it unseen, so a free-celled cell looks like
// any daubed one.
class SplRoom21CellView : public SplRoomPlainCellView {};

}  // namespace bingo
