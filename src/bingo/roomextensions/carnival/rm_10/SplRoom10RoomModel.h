#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"

namespace bingo {

// The duck-hunt room's model: the carnival game with its own how-to-play texts.
class SplRoom10RoomModel : public CarnivalRoomModel {
public:
    SplRoom10RoomModel();
};

}  // namespace bingo
