#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFourColumnModel.h"

namespace bingo {

// The prince room's model: a special room over 1-60, charted in four columns of fifteen.
class SplRoom18RoomModel : public SplRoomFourColumnModel {};

}  // namespace bingo
