#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalRoomView.h"

namespace bingo {

// The duck-hunt room's view: the carnival room view under the room's name.
class SplRoom10RoomView : public CarnivalRoomView {
public:
    using CarnivalRoomView::CarnivalRoomView;
};

}  // namespace bingo
