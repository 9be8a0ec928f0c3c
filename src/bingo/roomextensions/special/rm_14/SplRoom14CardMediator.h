#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The rocket room's card mediator: free cells placed by boosters are reported ("rae27") so that
// the server counts them toward the card's sixteen, and the card learns when it may speak.
class SplRoom14CardMediator : public CardMediator {
public:
    SplRoom14CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
