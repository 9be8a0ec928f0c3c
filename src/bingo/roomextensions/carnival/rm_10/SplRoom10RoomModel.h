#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"

namespace bingo {

// The duck-hunt room's model: the carnival game with its own how-to-play texts. Which cells are
// targets is the back end's: every daub is saved at once, and the answer's outcomes (1 for a
// target) tell the card what its marks hit.
class SplRoom10RoomModel : public CarnivalRoomModel {
public:
    SplRoom10RoomModel();

protected:
    void markRecorded() override;
    void outcomesKnown() override;
};

}  // namespace bingo
