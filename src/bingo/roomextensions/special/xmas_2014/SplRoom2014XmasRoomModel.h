#pragma once

#include "bingo/roomextensions/special/generic/SplRoomFourColumnModel.h"

namespace bingo {

// The socks room's model: a special room over 1-60, charted in four columns of fifteen.
class SplRoom2014XmasRoomModel : public SplRoomFourColumnModel {};

}  // namespace bingo
