#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The card mediator of the special rooms whose mechanics count free cells: a free cell a booster
// places is recorded as a daub of the card and reported ("rae27"), and the card learns once its
// mediator listens, so a claim it made during its set-up goes out then.
class SplRoomFreeCellCardMediator : public CardMediator {
public:
    SplRoomFreeCellCardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
