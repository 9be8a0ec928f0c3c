#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The bomb room's model: a special room and nothing else of its own.
class SplRoom07RoomModel : public SplRoomModel {};

}  // namespace bingo
