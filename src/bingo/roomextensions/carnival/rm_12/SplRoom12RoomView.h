#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalRoomView.h"

namespace bingo {

// The merry-go-round room's view: the carnival room view under the room's name.
class SplRoom12RoomView : public CarnivalRoomView {
public:
    using CarnivalRoomView::CarnivalRoomView;
};

}  // namespace bingo
