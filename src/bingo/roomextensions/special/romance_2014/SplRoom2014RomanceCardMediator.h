#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The romance card's mediator: the generic card's daubs, claims and answers, with the free cells
// of boosters reported to the game server ("rae27"), since the server judges the card's claim by
// every cell it saw marked. Once it listens, a restored card's waiting claim goes out.
class SplRoom2014RomanceCardMediator : public CardMediator {
public:
    SplRoom2014RomanceCardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
