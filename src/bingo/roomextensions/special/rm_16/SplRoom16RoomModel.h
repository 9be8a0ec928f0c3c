#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The gems-and-baskets room's model: a themed room over 1-75 with the classic five-column chart.
class SplRoom16RoomModel : public SplRoomModel {};

}  // namespace bingo
