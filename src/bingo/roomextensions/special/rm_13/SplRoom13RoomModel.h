#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The ice-cream room's model: a special room and nothing else of its own.
class SplRoom13RoomModel : public SplRoomModel {};

}  // namespace bingo
