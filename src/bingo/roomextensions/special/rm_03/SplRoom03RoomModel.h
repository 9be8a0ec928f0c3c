#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The gem room's model: a special room and nothing else of its own.
class SplRoom03RoomModel : public SplRoomModel {};

}  // namespace bingo
