#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the socks room: the ordinary cell; its die and ball are drawn by the card.
class SplRoom2014XmasCellView : public CellView {};

}  // namespace bingo
