#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The dig-blocks room's card mediator: free cells placed by boosters are reported ("rae27") so
// that the server counts them as digs, and the card learns when its claims can be sent.
class SplRoom08CardMediator : public CardMediator {
public:
    SplRoom08CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
