#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFourColumnModel.h"

namespace bingo {

// The gift-conveyor room's model: a themed room over 1-60, charted in four columns of fifteen.
class SplRoom17RoomModel : public SplRoomFourColumnModel {};

}  // namespace bingo
