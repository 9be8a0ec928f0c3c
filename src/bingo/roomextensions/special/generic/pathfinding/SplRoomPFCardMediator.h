#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The card mediator of the walker rooms: the generic card's daubs, claims and answers, with the
// free cells of boosters reported to the game server ("rae27"), since a free cell opens a way
// the server must know of when it checks the claimed route.
class SplRoomPFCardMediator : public CardMediator {
public:
    SplRoomPFCardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
