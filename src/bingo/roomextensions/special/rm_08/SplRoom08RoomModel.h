#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The dig-blocks room's model: a special room and nothing else of its own.
class SplRoom08RoomModel : public SplRoomModel {};

}  // namespace bingo
