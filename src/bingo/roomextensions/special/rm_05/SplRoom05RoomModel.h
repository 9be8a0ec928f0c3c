#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The slot-reels room's model: a special room and nothing else of its own.
class SplRoom05RoomModel : public SplRoomModel {};

}  // namespace bingo
