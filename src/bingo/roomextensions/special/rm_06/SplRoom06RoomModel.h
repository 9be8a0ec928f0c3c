#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The dice-match room's model: a special room and nothing else of its own.
class SplRoom06RoomModel : public SplRoomModel {};

}  // namespace bingo
