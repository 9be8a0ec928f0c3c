#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"

namespace bingo {

// The merry-go-round room's model: the carnival game, in which the back end tells after each
// mark whether it won (1 for the winning mark). Every daub is saved at once (a free cell is
// anyway), and the answer's outcomes turn the carousel.
class SplRoom12RoomModel : public CarnivalRoomModel {
public:
    SplRoom12RoomModel();

protected:
    void outcomesKnown() override;
    void markRecorded() override;
};

}  // namespace bingo
