#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The dice-match room's card mediator: free cells placed by boosters are reported ("rae27") so
// that the server rolls their dice too, and the card learns when its claim can be sent.
class SplRoom06CardMediator : public CardMediator {
public:
    SplRoom06CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
