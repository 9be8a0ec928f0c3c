#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The gift-walker room's model: a special room and nothing else of its own.
class SplRoom11RoomModel : public SplRoomModel {};

}  // namespace bingo
