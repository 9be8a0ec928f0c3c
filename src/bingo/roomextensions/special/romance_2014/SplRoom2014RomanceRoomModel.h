#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The romance room's model: a special room on the 75-number chart, nothing else of its own.
class SplRoom2014RomanceRoomModel : public SplRoomModel {};

}  // namespace bingo
