#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The photo room's card mediator: free cells placed by boosters are reported ("rae27") so that
// the server counts them in the card's daubs, and the card learns when it may claim.
class SplRoom20CardMediator : public CardMediator {
public:
    SplRoom20CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
