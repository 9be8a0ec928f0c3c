#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The nut-cracking room's model: a themed room on the 75-number chart, nothing else of its own.
class SplRoom21RoomModel : public SplRoomModel {};

}  // namespace bingo
