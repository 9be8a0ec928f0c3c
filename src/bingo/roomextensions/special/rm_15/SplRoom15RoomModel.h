#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFourColumnModel.h"

namespace bingo {

// The plane room's model: a special room over 1-60, charted in four columns of fifteen.
class SplRoom15RoomModel : public SplRoomFourColumnModel {};

}  // namespace bingo
