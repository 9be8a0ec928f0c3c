#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The miner room's model: a special room and nothing else of its own.
class SplRoom09RoomModel : public SplRoomModel {};

}  // namespace bingo
