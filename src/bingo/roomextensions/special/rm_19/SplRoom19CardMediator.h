#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The diver room's card mediator: free cells placed by boosters are reported ("rae27") so that
// the server plays them in the card's marks, and the card learns when it may claim.
class SplRoom19CardMediator : public CardMediator {
public:
    SplRoom19CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
