#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The cracking-blocks room's card mediator: free cells placed by boosters are reported ("rae27")
// so that the server counts them toward the card's blocks, and the card learns when its claim
// can be sent.
class SplRoom04CardMediator : public CardMediator {
public:
    SplRoom04CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
